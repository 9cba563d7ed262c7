#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace radarline {

class PhysicsWorld;

enum class ColliderShape { Circle, Box, Polygon };

// A 2D collider on a scene object, in the object's local units (scaled with the object). A trigger
// reports trigger contacts; two plain colliders report collisions. Nothing is ever pushed around:
// behaviours move their objects, the physics only tells who touches whom.
class Collider : public ComponentOf<Collider> {
public:
    static Collider circle(float radius, Vec2 offset = {});
    static Collider box(Vec2 size, Vec2 offset = {});
    static Collider polygon(std::vector<Vec2> points);

    // Every field the physics reads of every collider on every pass lies on the component's first line.
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;
    bool enabled = true;
    // Which layers the collider is on, and which it can touch: two colliders touch only when each is on
    // a layer the other can touch. Set before the collider takes part (a change later is not seen). For
    // a wide trigger that cares about a few kinds of body, this keeps the physics from tracking every
    // pair it crosses.
    std::uint16_t layers = 1;
    std::uint16_t touchesLayers = 0xFFFF;
    // The corners of a convex shape, in either winding; points inside it are ignored. At most 8 corners
    // (the physics engine's limit); a shape with more, or with no area, takes part in nothing.
    std::vector<Vec2> points;

    void attached() override;
    void detached() override;

    // The physics world's handle for this collider; not inherited by copies.
    NotCopied<void*> handle;

private:
    PhysicsWorld* world_ = nullptr;
};

} // namespace radarline
