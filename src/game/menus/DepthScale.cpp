#include "game/menus/DepthScale.h"

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace radarline {

float DepthScale::scaleAt(float z) const {
    // Nothing may come closer than a tenth of the focal distance in front of the lens.
    const float depth = std::max(z, -0.9f * focalDistance);
    return baseScale * focalDistance / (focalDistance + depth);
}

void DepthScale::frameTick(float) {
    Transform& transform = owner().transform();
    const float z = transform.position().z;
    const float s = scaleAt(z);
    transform.setLocalScale({s, s, 1});
    if (auto* art = owner().get<ShapeRenderer>()) {
        art->alpha = std::clamp(1 - z / fadeDistance, 0.0f, 1.0f);
    }
}

} // namespace radarline
