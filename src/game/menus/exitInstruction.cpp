#include "game/menus/exitInstruction.h"

#include "engine/core/Engine.h"

namespace radarline {

void exitInstruction::update() {
    // Back leaves the instructions the way their own button does.
    if (engine().input().backPressed()) {
        QuitInstruction();
    }
}

void exitInstruction::QuitInstruction() {
    engine().clock().setTimeScale(1);
    engine().loadScene(state_->StartInstruction ? "Menu3D" : "01");
}

void exitInstruction::PonoviInstruction() {
    engine().clock().setTimeScale(1);
    engine().loadScene("Instructions");
}

} // namespace radarline
