/*
 * Rewrites the button's state and label at each fixed step from GameOver and LevelPoints; GameOver
 * makes it usable even while points remain.
 */
#include "game/campaign/NextDayKeyLook.h"

#include "engine/ui/Button.h"

namespace radarline {

void NextDayKeyLook::fixedUpdate() {
    if (btnNextLevel == nullptr) {
        return;
    }
    const GameState& s = *state_;
    btnNextLevel->interactable = s.GameOver || s.LevelPoints == 0;
    btnNextLevel->label = s.GameOver ? "FIGHT AGAIN" : "NEXT DAY";
}

} // namespace radarline
