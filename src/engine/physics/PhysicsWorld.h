#pragma once

#include "engine/math/Vec.h"
#include "engine/physics/ContactEvent.h"

#include <memory>
#include <vector>

namespace radarline {

class Collider;
class SceneObject;

// The scene's 2D physics: every collider as a shape in Box2D's broad phase that the physics never moves.
// A pass places the shapes where their objects stand, tests the pairs whose boxes overlap and of which
// one moved, and reports contacts as they begin, last and end; its cost follows what moves and what
// touches, not the number of pairs that merely lie close, nor the crowds of colliders whose layers keep
// them from touching the mover. Inactive or destroyed objects, and disabled colliders, take part in
// nothing.
//
// There is no continuous collision: a pass sees where things stand, not the path between two passes.
// Something fast that must not skip what lies between two steps (the radar's sweep arm) is given a
// collider that covers the distance or angle it sweeps in one step.
class PhysicsWorld {
public:
    // Box2D works best with bodies of metres, not hundreds of units: world units are divided by this.
    explicit PhysicsWorld(float unitsPerMetre = 100.0f);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Called by the collider as it lands on, and leaves, a scene object. Adding twice is harmless;
    // removing works whether or not the collider ever took part in a pass.
    void add(Collider& collider);
    void remove(Collider& collider);

    // The object, or one above it, moved: a point query places its colliders anew.
    void objectMoved(SceneObject& object);

    // One pass, after a fixed step. Events come in a fixed order: enters, then stays, then exits,
    // each group ordered by object id, then by the order colliders joined. A contact is a trigger
    // contact when either collider is a trigger, else a collision; a trigger contact that lasts is
    // reported once per pass (not in the pass it began), a collision only as it begins and ends. A
    // contact that ends because a party left the scene, went inactive or was disabled is not reported;
    // if the party comes back, the contact begins afresh.
    std::vector<ContactEvent> step(float seconds);

    // The live, enabled collider whose shape contains a world point, or null; of several, the one on
    // the object with the lowest id. Sees objects where they stand now, not where the last pass saw them:
    // the colliders of objects that moved since, and those out of the broad phase (inactive, disabled,
    // degenerate, new), are placed first; the rest are found through Box2D's broad phase as it stands
    // and placed again before they are tested, so a query costs what moved and what sits out, not what
    // is in the world. A collider whose own shape fields grew it over the point since the last pass,
    // without its object moving, is seen from the next pass on.
    Collider* overlapPoint(Vec2 point);

    // Whether the collider has a shape in the world as of the last placement; false while its object's
    // scale makes it degenerate (zero, or too thin for the physics engine).
    bool hasShape(const Collider& collider) const;
    float unitsPerMetre() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace radarline
