#pragma once

#include "engine/math/Vec.h"
#include "engine/physics/ContactEvent.h"

#include <memory>
#include <vector>

namespace radarline {

class Collider;

// The scene's 2D physics: every collider as a sensor on a body that the physics never moves. A pass
// places the bodies where their objects stand, finds overlaps and reports contacts as they begin, last
// and end. Inactive or destroyed objects take part in nothing.
class PhysicsWorld {
public:
    // Box2D works best with bodies of metres, not hundreds of units: world units are divided by this.
    explicit PhysicsWorld(float unitsPerMetre = 100.0f);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);

    // One pass, after a fixed step. Events come in a fixed order: enters, then stays, then exits.
    // A trigger contact that lasts is reported once per pass.
    std::vector<ContactEvent> step(float seconds);

    // The first live collider under a world point, or null.
    Collider* overlapPoint(Vec2 point);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace radarline
