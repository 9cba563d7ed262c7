/*
 * Hides the offer's canvas if one is set; setting the time scale to 1 and Missiles0 to true does
 * not depend on it.
 */
#include "game/campaign/CancelWatchAdsMissiles.h"

#include "engine/core/Engine.h"

namespace radarline {

void CancelWatchAdsMissiles::CancelWatchMissiles() {
    if (canvasBonus != nullptr) {
        canvasBonus->setActive(false);
    }
    engine().clock().setTimeScale(1);
    state_->Missiles0 = true;
}

} // namespace radarline
