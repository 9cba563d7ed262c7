/*
 * Puts Ammo through missilesNeedleAngle at each fixed step; 125 missiles stand upright.
 */
#include "game/campaign/PinMissiles.h"

#include "game/campaign/GaugeAngles.h"

namespace radarline {

void PinMissiles::fixedUpdate() {
    transform().setEulerAngles({0, 0, missilesNeedleAngle(state_->Ammo)});
}

} // namespace radarline
