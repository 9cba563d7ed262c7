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
// the first placement in which the collider takes part; the fixture whenever its shape is one Box2D
// takes.
struct PhysicsEntry {
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    bool built = false;
    ShapeInputs inputs;
    ContactParty party;
    // Its place among the world's entries.
    std::size_t slot = 0;
    // The trigger flag as the contact tracker last saw it.
    bool wasTrigger = false;
    // Put somewhere new (moved, reshaped, back in the world) since the last pass: its contacts need
    // looking at. Bodies that were not are left asleep, so Box2D skips their pairs with each other.
    bool changedSinceStep = false;
    // In the list of entries whose object moved since they were placed.
    std::size_t movedIndex = kNotListed;
    // In the list of entries that have no shape in the broad phase (no body, disabled, degenerate).
    std::size_t sittingOutIndex = kNotListed;

    ColliderRank rank() const { return party.rank; }
    bool inBroadPhase() const { return body != nullptr && body->IsEnabled() && fixture != nullptr; }
};

namespace {

PhysicsEntry* entryOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsEntry*>(fixture->GetUserData().pointer);
}

// Two colliders on one object never touch each other, nor two whose layers keep them apart.
class TouchFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const b2Filter& fa = a->GetFilterData();
        const b2Filter& fb = b->GetFilterData();
        if ((fa.maskBits & fb.categoryBits) == 0 || (fb.maskBits & fa.categoryBits) == 0) {
            return false;
        }
        return &entryOf(a)->collider->owner() != &entryOf(b)->collider->owner();
    }
};

// Hands Box2D's word of shapes that begin and cease touching to the contact tracker.
class TouchListener : public b2ContactListener {
public:
    explicit TouchListener(ContactTracker& tracker) : tracker_(&tracker) {}

    void BeginContact(b2Contact* contact) override {
        tracker_->touchBegan(entryOf(contact->GetFixtureA())->party, entryOf(contact->GetFixtureB())->party);
    }
    void EndContact(b2Contact* contact) override {
        tracker_->touchEnded(entryOf(contact->GetFixtureA())->party, entryOf(contact->GetFixtureB())->party);
    }

private:
    ContactTracker* tracker_;
};

// Collects the entries whose fixtures' boxes in the broad phase hold a point.
class BoxQuery : public b2QueryCallback {
public:
    std::vector<PhysicsEntry*> found;

    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(entryOf(fixture));
        return true;
    }
};

// A list of entries that can drop any of its members at once: each entry keeps its own index.
void enlist(std::vector<PhysicsEntry*>& list, PhysicsEntry& entry, std::size_t PhysicsEntry::*index) {
    if (entry.*index == PhysicsEntry::kNotListed) {
        entry.*index = list.size();
        list.push_back(&entry);
    }
}

void delist(std::vector<PhysicsEntry*>& list, PhysicsEntry& entry, std::size_t PhysicsEntry::*index) {
    const std::size_t at = entry.*index;
    if (at == PhysicsEntry::kNotListed) {
        return;
    }
    PhysicsEntry* last = list.back();
    list[at] = last;
    last->*index = at;
    list.pop_back();
    entry.*index = PhysicsEntry::kNotListed;
}

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(float metreUnits)
        : unitsPerMetre(metreUnits), listener(contacts), world(b2Vec2(0.0f, 0.0f)) {
        world.SetAllowSleeping(false);
        // Nothing moves under Box2D's hand, so there is no motion to sweep between steps.
        world.SetContinuousPhysics(false);
        world.SetContactFilter(&filter);
        world.SetContactListener(&listener);
    }

    float unitsPerMetre;
    TouchFilter filter;
    ContactTracker contacts;
    TouchListener listener;
    b2World world;
    // In the order colliders joined, so that bodies are made in the same order on every run. A removed
    // collider leaves a hole, closed up by the next pass, which walks them all anyway.
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::size_t holes = 0;
    std::uint64_t nextSerial = 1;
    // What a point query must bring up to date before it asks the broad phase.
    std::vector<PhysicsEntry*> moved;
    std::vector<PhysicsEntry*> sittingOut;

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
        entry.changedSinceStep = true;
        const std::optional<ColliderGeometry> geometry =
            buildColliderGeometry(*entry.collider, scale, unitsPerMetre);
        if (!geometry) {
            // Not a shape Box2D would take (a zero scale, a sliver); tried again when its inputs change.
            return;
        }
        b2FixtureDef def;
        def.isSensor = true;
        def.density = 0.0f;
        def.filter.categoryBits = entry.collider->layers;
        def.filter.maskBits = entry.collider->touchesLayers;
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
        delist(moved, entry, &PhysicsEntry::movedIndex);
        placeBody(entry);
        if (entry.inBroadPhase()) {
            delist(sittingOut, entry, &PhysicsEntry::sittingOutIndex);
        } else {
            enlist(sittingOut, entry, &PhysicsEntry::sittingOutIndex);
        }
    }

    void placeBody(PhysicsEntry& entry) {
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
            entry.changedSinceStep = true;
        }
        if (!entry.built || !entry.inputs.matches(collider, placement->scale)) {
            rebuildFixture(entry, placement->scale);
        }
        b2Body& body = *entry.body;
        if (body.GetPosition() != placement->position || body.GetAngle() != placement->angle) {
            body.SetTransform(placement->position, placement->angle);
            entry.changedSinceStep = true;
        }
        if (!body.IsEnabled()) {
            body.SetEnabled(true);
            entry.changedSinceStep = true;
        }
    }

    // Every collider, before a pass: closes the holes removals left, brings each body up to date, and
    // wakes only the bodies that changed.
    void placeAll() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]) {
                continue;
            }
            if (kept != i) {
                entries[kept] = std::move(entries[i]);
                entries[kept]->slot = kept;
            }
            PhysicsEntry& entry = *entries[kept++];
            place(entry);
            if (entry.collider->isTrigger != entry.wasTrigger) {
                entry.wasTrigger = entry.collider->isTrigger;
                contacts.recheck(entry.party);
            }
            if (entry.body != nullptr && entry.body->IsEnabled()) {
                // A body that stood still keeps the contacts it had with others that stood still.
                if (entry.body->IsAwake() != entry.changedSinceStep) {
                    entry.body->SetAwake(entry.changedSinceStep);
                }
            }
            entry.changedSinceStep = false;
        }
        entries.resize(kept);
        holes = 0;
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
    entry->party.collider = &collider;
    entry->party.rank = {collider.owner().id(), entry->serial};
    entry->wasTrigger = collider.isTrigger;
    entry->slot = impl_->entries.size();
    collider.handle = entry.get();
    enlist(impl_->sittingOut, *entry, &PhysicsEntry::sittingOutIndex);
    collider.owner().colliders_.push_back(&collider);
    impl_->entries.push_back(std::move(entry));
}

void PhysicsWorld::remove(Collider& collider) {
    PhysicsEntry* entry = impl_->find(collider);
    if (entry == nullptr) {
        return;
    }
    // First, so that the ends Box2D reports as the body goes are ignored.
    impl_->contacts.forget(entry->party);
    if (entry->body != nullptr) {
        impl_->world.DestroyBody(entry->body);
    }
    delist(impl_->moved, *entry, &PhysicsEntry::movedIndex);
    delist(impl_->sittingOut, *entry, &PhysicsEntry::sittingOutIndex);
    std::vector<Collider*>& onObject = collider.owner().colliders_;
    onObject.erase(std::find(onObject.begin(), onObject.end(), &collider));
    collider.handle = nullptr;
    impl_->entries[entry->slot].reset();
    ++impl_->holes;
}

void PhysicsWorld::objectMoved(const SceneObject& object) {
    for (Collider* collider : object.colliders_) {
        if (PhysicsEntry* entry = impl_->find(*collider)) {
            enlist(impl_->moved, *entry, &PhysicsEntry::movedIndex);
        }
    }
}

std::vector<ContactEvent> PhysicsWorld::step(float /*seconds*/) {
    impl_->placeAll();
    // Placing a body (SetTransform, a new fixture, enabling) flags Box2D 2.4.1 to look for new pairs at
    // the start of Step, and Step then brings every contact of an awake body up to date with the
    // placements just made, so a pass reports what touches now, not what touched a step ago. The tests
    // pin this down. A step of no time skips the solver, which would only move bodies that nothing
    // pushes.
    impl_->world.Step(0.0f, kVelocityIterations, kPositionIterations);
    return impl_->contacts.report([](const Collider& c) { return takesPart(c); });
}

Collider* PhysicsWorld::overlapPoint(Vec2 point) {
    const b2Vec2 p(point.x / impl_->unitsPerMetre, point.y / impl_->unitsPerMetre);
    if (!p.IsValid()) {
        return nullptr;
    }
    // Behaviours may have moved things since the last pass, and things out of the broad phase may have
    // come back: those are placed now. Everything else stands where the broad phase has it.
    while (!impl_->moved.empty()) {
        impl_->place(*impl_->moved.back());
    }
    const std::vector<PhysicsEntry*> waiting = impl_->sittingOut;
    for (PhysicsEntry* entry : waiting) {
        impl_->place(*entry);
    }

    BoxQuery query;
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    box.upperBound = p + b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    impl_->world.QueryAABB(&query, box);

    PhysicsEntry* best = nullptr;
    for (PhysicsEntry* entry : query.found) {
        // A candidate's own collider may have changed (disabled, reshaped) since it was placed.
        impl_->place(*entry);
        if (takesPart(*entry->collider) && entry->inBroadPhase() && entry->fixture->TestPoint(p)) {
            if (best == nullptr || entry->rank() < best->rank()) {
                best = entry;
            }
        }
    }
    return best != nullptr ? best->collider : nullptr;
}

bool PhysicsWorld::hasShape(const Collider& collider) const {
    const PhysicsEntry* entry = impl_->find(collider);
    return entry != nullptr && entry->fixture != nullptr;
}

} // namespace radarline
