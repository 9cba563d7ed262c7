#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/util/Prefetch.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace radarline {

struct BoxPair;
struct BroadPhase;

// What a shape was built from; a change in any of it (most often the object's scale) rebuilds it.
struct ShapeInputs {
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0;
    Vec2 size{};
    Vec2 offset{};
    std::vector<Vec2> points;
    Vec2 scale{};

    bool matches(const Collider& c, Vec2 worldScale) const {
        return shape == c.shape && radius == c.radius && size == c.size && offset == c.offset &&
               scale == worldScale && points == c.points;
    }
    void take(const Collider& c, Vec2 worldScale) {
        shape = c.shape;
        radius = c.radius;
        size = c.size;
        offset = c.offset;
        points = c.points;
        scale = worldScale;
    }
};

// One collider in the physics world: its shape in Box2D units, where it stands, and its box in Box2D's
// broad phase while it takes part and has a shape. A crowd of movers is bound by memory, not
// arithmetic, so what a pass reads and writes of a moving circle lies in the entry's first four cache
// lines, which the pass asks for ahead: the lists it is on, its place in the broad phase and where it
// stands; then where its shape is, with the box the broad phase keeps for it, which is all a partner's
// test of a pair of circles reads; then what the shape was built from; then its pairs.
struct alignas(kCacheLineBytes) PhysicsEntry {
    static constexpr std::uint32_t kNotListed = static_cast<std::uint32_t>(-1);
    static constexpr std::size_t kHotBytes = 4 * kCacheLineBytes;

    Collider* collider = nullptr;
    // The collider's object, read by every pass.
    SceneObject* owner = nullptr;
    // The broad phase of the colliders on its layers, and its box there.
    BroadPhase* broadPhase = nullptr;
    // Placed anew (moved, reshaped, back in) since the last pass, so its pairs are tested at the next:
    // its place in the world's list of such entries, which holds it while `changedRound` is the list's
    // round (the list is emptied by starting a round, without a visit to its entries).
    std::uint64_t changedRound = 0;
    std::uint32_t changedIndex = 0;
    // In the list of entries that have no box in the broad phase.
    std::uint32_t sittingOutIndex = kNotListed;
    int proxy = b2_nullNode;
    float angle = 0.0f;
    b2Vec2 position{0.0f, 0.0f};
    bool built = false;
    // False while the inputs give no shape Box2D would take (a zero scale, a sliver).
    bool hasShape = false;
    bool isCircle = false;
    // The trigger flag as the contact tracker last saw it.
    bool wasTrigger = false;
    // Has stood in the broad phase at a pass: it is no longer new, and its contacts are its own.
    bool passed = false;

    // Placed at `position`, turned by `angle`.
    b2Transform transform{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    // The shape's own box where it stands, without the margin.
    b2AABB box{};
    // Its box in the broad phase: the shape's box with the margin the broad phase keeps around it, as
    // the tree holds it.
    b2AABB fatBox{};
    // A circle's centre on its object and its radius, as `circle` has them, beside where it stands.
    b2Vec2 circleCentre{0.0f, 0.0f};
    float circleRadius = 0.0f;

    ShapeInputs inputs;
    // Its place among the world's entries.
    std::size_t slot = 0;

    // The pairs of colliders whose boxes in the broad phase overlap this one's.
    std::vector<BoxPair*> pairs;
    // The search for new pairs that last found this entry among its partners.
    std::uint64_t seenBySearch = 0;
    std::uint64_t serial = 0;
    ContactParty party;
    b2CircleShape circle;
    b2PolygonShape polygon;

    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
    bool inBroadPhase() const { return proxy != b2_nullNode; }
    ColliderRank rank() const { return party.rank; }
};

} // namespace radarline
