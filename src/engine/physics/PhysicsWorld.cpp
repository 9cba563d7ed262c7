#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace radarline {

static_assert(ColliderGeometry::kMaxVertices == b2_maxPolygonVertices);
static_assert(ColliderGeometry::kWeldDistance == 0.5f * b2_linearSlop);

namespace {

// Box2D only decides who touches whom here; it never moves anything, so its solver has next to nothing
// to do and one iteration of each kind is plenty.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;
// Half the side of the box a point query asks the broad phase about, in Box2D units.
constexpr float kPointQueryHalfSize = 1e-4f;

// What a fixture was built from; a change in any of it (most often the object's scale) rebuilds it.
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

// Where an object stands this pass, in Box2D units.
struct Placement {
    b2Vec2 position;
    float angle;
    Vec2 scale;
};

bool takesPart(const Collider& collider) {
    return collider.enabled && collider.owner().isLive();
}

b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

} // namespace

// One collider in the world: a body of its own with at most one sensor fixture. The body is made at
// the first pass in which the collider takes part; the fixture whenever its shape is one Box2D takes.
struct PhysicsEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    bool built = false;
    ShapeInputs inputs;

    ColliderRank rank() const { return {collider->owner().id(), serial}; }
};

namespace {

PhysicsEntry* entryOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsEntry*>(fixture->GetUserData().pointer);
}

// Two colliders on one object never touch each other.
class SameObjectFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return &entryOf(a)->collider->owner() != &entryOf(b)->collider->owner();
    }
};

// Collects the colliders whose shapes contain a point.
class PointQuery : public b2QueryCallback {
public:
    explicit PointQuery(b2Vec2 point) : point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        PhysicsEntry* entry = entryOf(fixture);
        if (takesPart(*entry->collider) && fixture->TestPoint(point_)) {
            if (best_ == nullptr || entry->rank() < best_->rank()) {
                best_ = entry;
            }
        }
        return true;
    }
    PhysicsEntry* best() const { return best_; }

private:
    b2Vec2 point_;
    PhysicsEntry* best_ = nullptr;
};

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(float metreUnits) : unitsPerMetre(metreUnits), world(b2Vec2(0.0f, 0.0f)) {
        world.SetAllowSleeping(false);
        // Nothing moves under Box2D's hand, so there is no motion to sweep between steps.
        world.SetContinuousPhysics(false);
        world.SetContactFilter(&filter);
    }

    float unitsPerMetre;
    SameObjectFilter filter;
    b2World world;
    // In the order colliders joined, so that bodies are made in the same order on every run.
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::uint64_t nextSerial = 1;
    ContactTracker contacts;

    std::optional<Placement> placementOf(const Collider& collider) const {
        const Transform& transform = collider.owner().transform();
        const Vec3 position = transform.position();
        const Vec3 scale = transform.lossyScale();
        Placement placement{{position.x / unitsPerMetre, position.y / unitsPerMetre},
                            transform.eulerAngles().z * kDegToRad,
                            {scale.x, scale.y}};
        // Box2D's broad phase asserts on coordinates that are not numbers; such an object sits out.
        if (!placement.position.IsValid() || !std::isfinite(placement.angle)) {
            return std::nullopt;
        }
        return placement;
    }

    void rebuildFixture(PhysicsEntry& entry, Vec2 scale) {
        if (entry.fixture != nullptr) {
            entry.body->DestroyFixture(entry.fixture);
            entry.fixture = nullptr;
        }
        entry.inputs.take(*entry.collider, scale);
        entry.built = true;
        const std::optional<ColliderGeometry> geometry =
            buildColliderGeometry(*entry.collider, scale, unitsPerMetre);
        if (!geometry) {
            // Not a shape Box2D would take (a zero scale, a sliver); tried again when its inputs change.
            return;
        }
        b2FixtureDef def;
        def.isSensor = true;
        def.density = 0.0f;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (geometry->isCircle) {
            circle.m_p = toBox2d(geometry->centre);
            circle.m_radius = geometry->radius;
            def.shape = &circle;
        } else {
            // Filled directly from our own hull rather than through Set(), which asserts on what it
            // cannot use. No skin: a sensor should touch exactly where its shape is.
            polygon.m_count = geometry->count;
            for (int i = 0; i < geometry->count; ++i) {
                polygon.m_vertices[i] = toBox2d(geometry->vertices[static_cast<std::size_t>(i)]);
                polygon.m_normals[i] = toBox2d(geometry->normals[static_cast<std::size_t>(i)]);
            }
            polygon.m_centroid = toBox2d(geometry->centre);
            polygon.m_radius = 0.0f;
            def.shape = &polygon;
        }
        entry.fixture = entry.body->CreateFixture(&def);
    }

    void disable(PhysicsEntry& entry) {
        if (entry.body != nullptr && entry.body->IsEnabled()) {
            entry.body->SetEnabled(false);
        }
    }

    // Puts the collider's body where its object stands, with the shape its object's scale gives it.
    void place(PhysicsEntry& entry) {
        const Collider& collider = *entry.collider;
        if (!takesPart(collider)) {
            disable(entry);
            return;
        }
        const std::optional<Placement> placement = placementOf(collider);
        if (!placement) {
            disable(entry);
            return;
        }
        if (entry.body == nullptr) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = placement->position;
            def.angle = placement->angle;
            def.gravityScale = 0.0f;
            def.allowSleep = false;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
            entry.body = world.CreateBody(&def);
        }
        if (!entry.built || !entry.inputs.matches(collider, placement->scale)) {
            rebuildFixture(entry, placement->scale);
        }
        b2Body& body = *entry.body;
        if (body.GetPosition() != placement->position || body.GetAngle() != placement->angle) {
            body.SetTransform(placement->position, placement->angle);
        }
        body.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body.SetAngularVelocity(0.0f);
        if (!body.IsEnabled()) {
            body.SetEnabled(true);
        }
    }

    void placeAll() {
        for (auto& entry : entries) {
            place(*entry);
        }
    }

    std::vector<TouchingPair> touchingPairs() {
        std::vector<TouchingPair> pairs;
        for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
            if (!contact->IsTouching()) {
                continue;
            }
            PhysicsEntry* a = entryOf(contact->GetFixtureA());
            PhysicsEntry* b = entryOf(contact->GetFixtureB());
            pairs.push_back({a->collider, a->rank(), b->collider, b->rank(),
                             a->collider->isTrigger || b->collider->isTrigger});
        }
        return pairs;
    }

    PhysicsEntry* find(const Collider& collider) const {
        auto* entry = static_cast<PhysicsEntry*>(collider.handle.get());
        return entry != nullptr && entry->collider == &collider ? entry : nullptr;
    }
};

PhysicsWorld::PhysicsWorld(float unitsPerMetre) : impl_(std::make_unique<Impl>(unitsPerMetre)) {}

PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::unitsPerMetre() const {
    return impl_->unitsPerMetre;
}

void PhysicsWorld::add(Collider& collider) {
    if (impl_->find(collider) != nullptr) {
        return;
    }
    auto entry = std::make_unique<PhysicsEntry>();
    entry->collider = &collider;
    entry->serial = impl_->nextSerial++;
    collider.handle = entry.get();
    impl_->entries.push_back(std::move(entry));
}

void PhysicsWorld::remove(Collider& collider) {
    PhysicsEntry* entry = impl_->find(collider);
    if (entry == nullptr) {
        return;
    }
    impl_->contacts.forget(collider);
    if (entry->body != nullptr) {
        // No listener is installed, so the contacts Box2D ends here report nothing; the tracker above
        // already dropped them.
        impl_->world.DestroyBody(entry->body);
    }
    collider.handle = nullptr;
    std::erase_if(impl_->entries,
                  [entry](const std::unique_ptr<PhysicsEntry>& e) { return e.get() == entry; });
}

std::vector<ContactEvent> PhysicsWorld::step(float seconds) {
    impl_->placeAll();
    // Placing a body (SetTransform, a new fixture, enabling) flags Box2D 2.4.1 to look for new pairs at
    // the start of Step, and Step then brings every contact up to date with the placements just made,
    // so a pass reports what touches now, not what touched a step ago. The tests pin this down.
    impl_->world.Step(std::max(seconds, 0.0f), kVelocityIterations, kPositionIterations);
    return impl_->contacts.update(impl_->touchingPairs(), [](const Collider& c) { return takesPart(c); });
}

Collider* PhysicsWorld::overlapPoint(Vec2 point) {
    // Behaviours may have moved things since the last pass.
    impl_->placeAll();
    const b2Vec2 p(point.x / impl_->unitsPerMetre, point.y / impl_->unitsPerMetre);
    if (!p.IsValid()) {
        return nullptr;
    }
    PointQuery query(p);
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    box.upperBound = p + b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    impl_->world.QueryAABB(&query, box);
    return query.best() != nullptr ? query.best()->collider : nullptr;
}

bool PhysicsWorld::hasShape(const Collider& collider) const {
    const PhysicsEntry* entry = impl_->find(collider);
    return entry != nullptr && entry->fixture != nullptr;
}

} // namespace radarline
