/*
 * Puts RocketUpdate through upgradeNeedleAngle at each fixed step; a value of 4 stands upright.
 */
#include "game/campaign/PinMisileSpeed.h"

#include "game/campaign/GaugeAngles.h"

namespace radarline {

void PinMisileSpeed::fixedUpdate() {
    transform().setEulerAngles({0, 0, upgradeNeedleAngle(state_->RocketUpdate)});
}

} // namespace radarline
