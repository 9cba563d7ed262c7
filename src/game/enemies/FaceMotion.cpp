#include "game/enemies/FaceMotion.h"

#include <cmath>

namespace radarline {

void FaceMotion::fixedUpdate() {
    const Vec3 here = transform().position();
    const Vec3 moved = here - lastPosition;
    const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
    if (seen && length > 1e-4f && length < kMaxStep) {
        const float degrees = std::atan2(moved.y, moved.x) * 57.295776f;
        transform().setRotation(Quat::euler({0, 0, degrees}));
    }
    lastPosition = here;
    seen = true;
}

void FaceMotion::fields(FieldWalk& visit) {
    visit("lastPosition", lastPosition);
    visit("seen", seen);
}

} // namespace radarline
