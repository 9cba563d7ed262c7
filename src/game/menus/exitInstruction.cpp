#include "game/menus/exitInstruction.h"

#include "engine/core/Engine.h"
#include "game/names/SceneNames.h"

namespace radarline {

void exitInstruction::update() {
    // Back leaves the instructions the way their own button does.
    if (engine().input().backPressed()) {
        QuitInstruction();
    }
}

void exitInstruction::QuitInstruction() {
    engine().clock().setTimeScale(1);
    engine().loadScene(state_->StartInstruction ? scene_names::kMenu : scene_names::kBattle);
}

void exitInstruction::PonoviInstruction() {
    engine().clock().setTimeScale(1);
    engine().loadScene(scene_names::kInstructions);
}

} // namespace radarline
