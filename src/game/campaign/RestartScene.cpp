/*
 * Decides what one press of the button leads to, testing in order: an open bonus offer ends it, a
 * lost battle opens the continue prompt, and unfinished counting ends it too; only past these does
 * it save and load the battle.
 */
#include "game/campaign/RestartScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/campaign/ContinuePrice.h"
#include "game/campaign/EffectSound.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/campaign/TableSave.h"
#include "game/names/SceneNames.h"

#include <string>

namespace radarline {

std::string continuePromptText(int price) {
    std::string text = "To continue,\nuse ";
    text += std::to_string(price);
    text += "W power.";
    return text;
}

void RestartScene::fields(FieldWalk& visit) {
    visit("canvasLoading", canvasLoading);
    visit("canvasContinue", canvasContinue);
    visit("canvaBonus", canvaBonus);
    visit("txtPaytoPlay", txtPaytoPlay);
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void RestartScene::restartScene() {
    if (canvaBonus != nullptr && canvaBonus->isLive()) {
        return;
    }
    GameState& s = *state_;
    playEffect(gameObject(), impact3, s.sldSFVol);

    if (s.GameOver) {
        offerContinue();
        return;
    }
    // Still counting: the player presses again once the tally has ended.
    if (s.LevelPoints != 0) {
        // Comparing with exactly 0 works because Poeni clamps its countdown: 350 points fall in
        // steps of 3 down to 2, and the next step gives 0, not -1.
        return;
    }
    saveFromTable(s, engine());
    s.Rate = 0;
    s.Hits = 0;
    s.Miss = 0;
    PodesavanjeNivoa(s);
    if (canvasLoading != nullptr) {
        canvasLoading->setActive(true);
    }
    engine().loadScene(scene_names::kBattle);
}

void RestartScene::offerContinue() {
    GameState& s = *state_;
    PodesavanjeNivoa(s);
    s.Hits = 0;
    s.Miss = 0;
    s.LevelPoints = 0;
    s.Rate = 0;
    if (txtPaytoPlay != nullptr) {
        // Priced from the money held at this press, so what was bought or sold at the table
        // counts.
        txtPaytoPlay->text = continuePromptText(continuePrice(s.Money));
    }
    if (canvasContinue != nullptr) {
        canvasContinue->setActive(true);
    }
}

} // namespace radarline
