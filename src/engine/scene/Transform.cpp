/*
 * Derives world position, rotation and scale by climbing the parent chain and keeps each result,
 * marked by its bit in kept_, until a change here or above clears that bit. World setters convert
 * their argument through the parent, so the local fields stay the source of truth. Changes end in
 * moved(), which clears bits down the tree.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace radarline {

namespace {

// A zero divisor gives 0 instead of infinity or NaN: (4, 3, 5) by (2, 0, 1) is (2, 0, 5).
Vec3 divided(Vec3 a, Vec3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

} // namespace

Vec3 Transform::position() const {
    if (parent_ == nullptr) {
        return localPosition_;
    }
    if ((kept_ & kKeptPosition) == 0) {
        worldPosition_ = parent_->transformPoint(localPosition_);
        kept_ |= kKeptPosition;
    }
    return worldPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->inverseTransformPoint(world);
    moved(kKeptPosition);
}

Quat Transform::rotation() const {
    if (parent_ == nullptr) {
        return localRotation_;
    }
    if ((kept_ & kKeptRotation) == 0) {
        worldRotation_ = parent_->rotation() * localRotation_;
        kept_ |= kKeptRotation;
    }
    return worldRotation_;
}

Vec3 Transform::eulerAngles() const {
    // Kept even without a parent, since no local field holds these angles ready to return.
    if ((kept_ & kKeptEuler) == 0) {
        worldEuler_ = rotation().eulerAngles();
        kept_ |= kKeptEuler;
    }
    return worldEuler_;
}

void Transform::setRotation(Quat world) {
    localRotation_ = (parent_ == nullptr ? world : parent_->rotation().inverse() * world).normalized();
    moved(kKeptRotation | kKeptEuler);
}

Vec3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    if ((kept_ & kKeptScale) == 0) {
        worldScale_ = scaled(parent_->lossyScale(), localScale_);
        kept_ |= kKeptScale;
    }
    return worldScale_;
}

void Transform::translate(Vec3 delta, Space space) {
    // Turned but not scaled, so the object's scale does not change how far it moves.
    const Vec3 worldDelta = space == Space::Self ? rotation().rotate(delta) : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat turn = Quat::euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = Quat::axisAngle(axis, degrees);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotation, then position: at (10, 0, 0), unrotated, with scale 2, local (1, 0, 0)
    // gives (12, 0, 0).
    return position() + rotation().rotate(scaled(lossyScale(), local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return divided(rotation().inverse().rotate(world - position()), lossyScale());
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // Read before the parent changes, because all three derive from the old one.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        parent_->unlinkChild(*this);
    }
    parent_ = parent;
    kept_ = 0;
    owner_->forgetActive();
    if (parent_ != nullptr) {
        parent_->linkChild(*this);
    }
    if (keepWorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // Written without setLocalScale(); markMoved() below clears what this makes stale.
        localScale_ = parent_ == nullptr ? worldScale : divided(worldScale, parent_->lossyScale());
    }
    markMoved();
}

void Transform::moved(unsigned char stale) {
    kept_ = static_cast<unsigned char>(kept_ & ~stale);
    owner_->placementChanged();
    // A child's position depends on its parent's rotation and scale too, so any change makes it
    // stale; a plain move passes down nothing else.
    const auto below = static_cast<unsigned char>(stale | kKeptPosition);
    for (Transform* child = firstChild_; child != nullptr; child = child->nextSibling_) {
        child->moved(below);
    }
}

void Transform::linkChild(Transform& child) {
    // Walking the links themselves lets an empty list and a tail be handled alike.
    Transform** end = &firstChild_;
    while (*end != nullptr) {
        end = &(*end)->nextSibling_;
    }
    *end = &child;
    child.nextSibling_ = nullptr;
}

void Transform::unlinkChild(Transform& child) {
    for (Transform** at = &firstChild_; *at != nullptr; at = &(*at)->nextSibling_) {
        if (*at == &child) {
            *at = child.nextSibling_;
            child.nextSibling_ = nullptr;
            return;
        }
    }
}

} // namespace radarline
