/*
 * Hides the offer's canvas, and zeroes LevelMoney and TDRate whether or not a canvas is set.
 */
#include "game/campaign/CancelWatchAds.h"

namespace radarline {

void CancelWatchAds::CancelWatch() {
    if (canvasBonus != nullptr) {
        canvasBonus->setActive(false);
    }
    state_->LevelMoney = 0;
    state_->TDRate = 0;
}

} // namespace radarline
