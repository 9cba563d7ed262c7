/*
 * Reads the item's field afresh and sets the needle's z angle.
 */
#include "game/campaign/UpgradeNeedle.h"

namespace radarline {

void UpgradeNeedle::fixedUpdate() {
    transform().setEulerAngles({0, 0, kind_->needleAngle(state_->*kind_->field)});
}

} // namespace radarline
