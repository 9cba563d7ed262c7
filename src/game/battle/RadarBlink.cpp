/*
 * Raises and lowers the lit flag on an animator, leaving the flag alone when there is no animator.
 */
#include "game/battle/RadarBlink.h"

#include "engine/anim/Animator.h"

namespace radarline::radar_blink {

void light(Animator* animator) {
    if (animator != nullptr) {
        animator->setBool(kLitFlag, true);
    }
}

void fadeAfterHalfBlink(Animator* animator) {
    // A blink 0.5 s long fades after normalised time 0.25, one 2 s long after 1.0.
    if (animator != nullptr && animator->isInState(kBlinkState) &&
        animator->normalizedTime() > 0.5f * animator->stateLength()) {
        animator->setBool(kLitFlag, false);
    }
}

} // namespace radarline::radar_blink
