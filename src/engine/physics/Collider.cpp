/*
 * Builds colliders of each shape and ties their place in the physics world to attachment. A
 * collider from a factory is unknown to the physics until attached() registers it with its scene's
 * world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace radarline {

Collider Collider::circle(float r, Vec2 off) {
    Collider c;
    c.shape = ColliderShape::Circle;
    c.radius = r;
    c.offset = off;
    return c;
}

Collider Collider::box(Vec2 s, Vec2 off) {
    Collider c;
    c.shape = ColliderShape::Box;
    c.size = s;
    c.offset = off;
    return c;
}

Collider Collider::polygon(std::vector<Vec2> pts) {
    Collider c;
    c.shape = ColliderShape::Polygon;
    c.points = std::move(pts);
    return c;
}

void Collider::attached() {
    world_ = &owner().scene().physics();
    world_->add(*this);
}

void Collider::detached() {
    // The world is kept from attached() and cleared after removal, so a second call does nothing.
    if (world_ != nullptr) {
        world_->remove(*this);
        world_ = nullptr;
    }
}

} // namespace radarline
