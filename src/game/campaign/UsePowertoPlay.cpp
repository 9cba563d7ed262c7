#include "game/campaign/UsePowertoPlay.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/campaign/ContinuePrice.h"
#include "game/campaign/TableSave.h"
#include "game/names/SceneNames.h"

namespace radarline {

void UsePowertoPlay::fields(FieldWalk& visit) {
    visit("canvasPower", canvasPower);
    visit("canvasLoading", canvasLoading);
    visit("txtPower", txtPower);
}

void UsePowertoPlay::UsePower() {
    GameState& s = *state_;
    // From the money of now: the shop may have changed it since the prompt opened.
    const int price = continuePrice(s.Money);
    if (!(s.Money >= static_cast<float>(price))) {
        if (txtPower != nullptr) {
            txtPower->text = kNotEnoughPower;
        }
        return;
    }
    s.GameOver = false;
    s.Money = s.Money - static_cast<float>(price);
    if (canvasPower != nullptr) {
        canvasPower->setActive(false);
    }
    if (canvasLoading != nullptr) {
        canvasLoading->setActive(true);
    }
    // Saved before the battle loads, so the defeat is paid for once.
    saveFromTable(s, engine());
    engine().loadScene(scene_names::kBattle);
}

} // namespace radarline
