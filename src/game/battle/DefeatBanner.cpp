/*
 * Keeps the banner's active state equal to GameOver, calling setActive only when the two differ.
 */
#include "game/battle/DefeatBanner.h"

#include "engine/scene/SceneObject.h"

namespace radarline {

void DefeatBanner::show() {
    if (banner != nullptr && banner->activeSelf() != state_->GameOver) {
        banner->setActive(state_->GameOver);
    }
}

} // namespace radarline
