#include "game/enemies/FaceMotion.h"

#include "engine/util/BitCast.h"

#include <cmath>
#include <cstring>

namespace radarline {

namespace {

// Bit for bit, so that a zero's sign or a NaN counts as a difference, as it would in the arithmetic.
template <typename T> bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

void FaceMotion::fixedUpdate() {
    const Vec3 here = transform().position();
    const Vec3 moved = here - lastPosition;
    const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
    if (seen && length > 1e-4f && length < kMaxStep) {
        face(moved.x, moved.y);
    }
    lastPosition = here;
    seen = true;
}

void FaceMotion::face(float dx, float dy) {
    // A steady mover steps by the same amount again and again, and turning the picture to the heading it
    // already has gives the rotation it already holds: both are told from what the last turn was made of,
    // so the picture keeps its rotation without the angle, the turn and the move of its children.
    Transform& own = transform();
    const Transform* parent = own.parent();
    const Quat parentTurn = parent != nullptr ? parent->rotation() : Quat::identity();
    const bool sameStep = faced_ && sameBits(dx, facedStep_[0]) && sameBits(dy, facedStep_[1]);
    const float degrees = sameStep ? facedDegrees_ : std::atan2(dy, dx) * 57.295776f;
    if (faced_ && sameBits(degrees, facedDegrees_) && parent == facedParent_ &&
        sameBits(parentTurn, facedParentTurn_) && sameBits(own.localRotation(), facedLocal_)) {
        facedStep_[0] = dx;
        facedStep_[1] = dy;
        return;
    }
    own.setRotation(Quat::euler({0, 0, degrees}));
    faced_ = true;
    facedStep_[0] = dx;
    facedStep_[1] = dy;
    facedDegrees_ = degrees;
    facedParent_ = parent;
    facedParentTurn_ = parentTurn;
    facedLocal_ = own.localRotation();
}

void FaceMotion::fields(FieldWalk& visit) {
    visit("lastPosition", lastPosition);
    visit("seen", seen);
}

} // namespace radarline
