/*
 * Sets the needle's z rotation on each fixed step from RadarUpdate.
 */
#include "game/campaign/pinRadarSpeed.h"

#include "game/campaign/GaugeAngles.h"

namespace radarline {

void pinRadarSpeed::fixedUpdate() {
    transform().setEulerAngles({0, 0, upgradeNeedleAngle(state_->RadarUpdate)});
}

} // namespace radarline
