#include "app/HiddenPause.h"

#include "engine/core/Engine.h"

namespace radarline {

void HiddenPause::windowHidden(Engine& engine) {
    if (heldScale_) {
        return;
    }
    heldScale_ = engine.clock().timeScale();
    engine.clock().setTimeScale(0);
}

void HiddenPause::windowShown(Engine& engine) {
    if (!heldScale_) {
        return;
    }
    // A battle already paused when the window went away comes back paused: the scale held is 0.
    engine.clock().setTimeScale(*heldScale_);
    heldScale_.reset();
}

} // namespace radarline
