#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <cstddef>
#include <iterator>

namespace radarline {

class SceneObject;

enum class Space { Self, World };

// Placement of a scene object: local position, rotation and scale relative to the parent. World values
// are derived when first asked for and kept until this object or one above it moves: the physics and
// most movers read them every fixed step, far more often than anything moves.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& owner() const { return *owner_; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 local) {
        localPosition_ = local;
        moved(kKeptPosition);
    }

    Quat rotation() const;
    void setRotation(Quat world);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat local) {
        localRotation_ = local.normalized();
        moved(kKeptRotation | kKeptEuler);
    }
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) {
        localScale_ = scale;
        moved(kKeptScale);
    }
    // Scale in world terms, ignoring any skew a rotated parent would add.
    Vec3 lossyScale() const;

    // Moves by `delta`, measured along the object's own axes (Self) or the world's.
    void translate(Vec3 delta, Space space = Space::Self);
    // Turns by Euler angles about the object's own axes (Self) or the world's.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }

    Transform* parent() const { return parent_; }
    // Re-parents, keeping the world placement when asked (the usual case).
    void setParent(Transform* parent, bool keepWorldPlacement = true);
    // The children in the order they joined. They are linked through each other rather than listed
    // apart, so that a move reaches them without a visit to a list of their own; a reparent walks its
    // old and new parent's children.
    class Children {
    public:
        class iterator {
        public:
            using value_type = Transform*;
            using difference_type = std::ptrdiff_t;
            using iterator_category = std::forward_iterator_tag;
            using pointer = Transform* const*;
            using reference = Transform*;

            iterator() = default;
            explicit iterator(Transform* at) : at_(at) {}
            Transform* operator*() const { return at_; }
            iterator& operator++() {
                at_ = at_->nextSibling_;
                return *this;
            }
            iterator operator++(int) {
                const iterator was = *this;
                ++*this;
                return was;
            }
            bool operator==(const iterator&) const = default;

        private:
            Transform* at_ = nullptr;
        };

        explicit Children(Transform* first) : first_(first) {}
        iterator begin() const { return iterator(first_); }
        iterator end() const { return {}; }
        bool empty() const { return first_ == nullptr; }
        Transform* front() const { return first_; }
        // Counted by walking them.
        std::size_t size() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

    private:
        Transform* first_;
    };
    Children children() const { return Children(firstChild_); }

    // Tells this object and every one under it that their world placement may have changed.
    void markMoved() { moved(kKeptAll); }

private:
    // Which derived world values are kept and still hold.
    enum Kept : unsigned char {
        kKeptPosition = 1,
        kKeptRotation = 2,
        kKeptScale = 4,
        kKeptEuler = 8,
        kKeptAll = 15,
    };

    // `stale` no longer holds here; under here the world positions go with it. An object that only
    // moves keeps its own and its children's world rotations, which is what most movers do.
    void moved(unsigned char stale);
    void linkChild(Transform& child);
    void unlinkChild(Transform& child);

    // In the order a move and a placement read them: what a move of a child reads (its owner, its
    // children, what it keeps) and its local position first, within its object's first line; then the
    // rest of its local placement and the kept world angles, which a placement in the physics reads; the
    // world values that only children keep come last.
    SceneObject* owner_;
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    // The next of its parent's children.
    Transform* nextSibling_ = nullptr;
    mutable unsigned char kept_ = 0;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Vec3 worldEuler_{};
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};
};

} // namespace radarline
