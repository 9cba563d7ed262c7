/*
 * Saves the campaign and then loads the menu, except that a first failure the player has not yet
 * been told of ends the press before the load.
 */
#include "game/campaign/Quit.h"

#include "engine/core/Engine.h"
#include "game/campaign/EffectSound.h"
#include "game/campaign/TableSave.h"
#include "game/names/SceneNames.h"

namespace radarline {

void Quit::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void Quit::QuitApp() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    // Asked before saving, so the answer covers earlier failures and not one this save meets.
    const bool alreadyTold = saveProblemShown(engine());
    const SaveResult saved = saveFromTable(*state_, engine());
    if (saved.status == SaveResult::Status::Failed && !alreadyTold && !toldFailure_) {
        toldFailure_ = true;
        return;
    }
    engine().loadScene(scene_names::kMenu);
}

} // namespace radarline
