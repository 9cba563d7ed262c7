/*
 * Puts RearmUpdate through upgradeNeedleAngle at each fixed step; a value of 4 stands upright.
 */
#include "game/campaign/PinRearmSpeed.h"

#include "game/campaign/GaugeAngles.h"

namespace radarline {

void PinRearmSpeed::fixedUpdate() {
    transform().setEulerAngles({0, 0, upgradeNeedleAngle(state_->RearmUpdate)});
}

} // namespace radarline
