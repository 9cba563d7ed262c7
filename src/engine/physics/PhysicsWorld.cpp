#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxPairs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/BitCast.h"
#include "engine/util/Prefetch.h"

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

// Half the side of the box a point query asks the broad phase about, in Box2D units.
constexpr float kPointQueryHalfSize = 1e-4f;
// The longest move between two placements, in Box2D units, that still counts as motion along a heading.
constexpr float kSteadyMove = 0.5f;
// How many steps of such motion a steady mover's box in the broad phase reaches ahead, beyond Box2D's
// own margin: the further, the more steps it stays inside its box before the tree has to move it.
constexpr float kLookAhead = 3.0f;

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

// How close Box2D's overlap test lets two shapes come and still touch (b2TestOverlap).
constexpr float kTouchTolerance = 10.0f * b2_epsilon;

// Whether the shapes' own boxes lie further apart than the touch tolerance on either axis: then the
// shapes, which lie inside their boxes, are further apart too and cannot touch.
bool boxesApart(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x - b.upperBound.x > kTouchTolerance ||
           b.lowerBound.x - a.upperBound.x > kTouchTolerance ||
           a.lowerBound.y - b.upperBound.y > kTouchTolerance ||
           b.lowerBound.y - a.upperBound.y > kTouchTolerance;
}

// Whether Box2D's tree keeps a moved box where it stands, as b2DynamicTree::MoveProxy decides it before
// it moves anything: the box it holds (`treeBox`) still contains the shape's new box and is not so
// much larger than the margin it would give the box now that it ought to shrink. When this holds,
// MoveProxy would return false and change nothing.
bool treeKeeps(const b2AABB& treeBox, const b2AABB& box, b2Vec2 displacement) {
    if (!treeBox.Contains(box)) {
        return false;
    }
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat;
    fat.lowerBound = box.lowerBound - r;
    fat.upperBound = box.upperBound + r;
    const b2Vec2 d = b2_aabbMultiplier * displacement;
    if (d.x < 0.0f) {
        fat.lowerBound.x += d.x;
    } else {
        fat.upperBound.x += d.x;
    }
    if (d.y < 0.0f) {
        fat.lowerBound.y += d.y;
    } else {
        fat.upperBound.y += d.y;
    }
    b2AABB huge;
    huge.lowerBound = fat.lowerBound - 4.0f * r;
    huge.upperBound = fat.upperBound + 4.0f * r;
    return huge.Contains(treeBox);
}

// Whether two shapes touch, as Box2D decides it for sensors (b2TestOverlap). Two circles, the most
// common pair here, are answered with the same arithmetic Box2D's distance routine does for them,
// without its set-up; a pair whose own boxes lie apart needs no distance routine at all (the sweep's
// bands against the crowd they pass over).
bool shapesTouch(const PhysicsEntry& a, const PhysicsEntry& b) {
    if (boxesApart(a.box, b.box)) {
        return false;
    }
    if (a.isCircle && b.isCircle) {
        const b2Vec2 centreA = b2Mul(a.transform, a.circleCentre);
        const b2Vec2 centreB = b2Mul(b.transform, b.circleCentre);
        const float apart = b2Distance(centreA, centreB) - a.circleRadius - b.circleRadius;
        return apart < kTouchTolerance;
    }
    return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.transform, b.transform);
}

// A list of entries that can drop any of its members at once: each entry keeps its own index.
void enlist(std::vector<PhysicsEntry*>& list, PhysicsEntry& entry, std::uint32_t PhysicsEntry::*index) {
    if (entry.*index == PhysicsEntry::kNotListed) {
        entry.*index = static_cast<std::uint32_t>(list.size());
        list.push_back(&entry);
    }
}

void delist(std::vector<PhysicsEntry*>& list, PhysicsEntry& entry, std::uint32_t PhysicsEntry::*index) {
    const std::uint32_t at = entry.*index;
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

// The colliders of one pair of layer masks share a tree of boxes. A search for new pairs asks only the
// trees whose colliders can touch the searcher, so a crowd that never touches itself (enemy aircraft
// among enemy aircraft) costs nothing to search through, however dense.
struct BroadPhase {
    std::uint16_t layers = 0;
    std::uint16_t touchesLayers = 0;
    b2DynamicTree tree;

    bool holds(const Collider& collider) const {
        return collider.layers == layers && collider.touchesLayers == touchesLayers;
    }
    // Whether colliders of the two can touch: each is on a layer the other touches.
    bool meets(const BroadPhase& other) const {
        return (touchesLayers & other.layers) != 0 && (other.touchesLayers & layers) != 0;
    }
};

// Box2D serves here as a broad phase (its dynamic tree of boxes) and as the judge of whether two shapes
// overlap; nothing is ever pushed, so there are no bodies and no solver. Pairs of overlapping boxes are
// kept per collider (BoxPairs) and tested only when one of the two was placed anew.
struct PhysicsWorld::Impl {
    explicit Impl(float metreUnits) : unitsPerMetre(metreUnits) {}

    static constexpr std::uint32_t kUnmoved = SceneObject::kNotMovedInPhysics;

    float unitsPerMetre;
    // One per pair of layer masks in use, in the order they were first needed.
    std::vector<std::unique_ptr<BroadPhase>> broadPhases;
    BoxPairs pairs;
    ContactTracker contacts;
    // In the order colliders joined, so that boxes are made in the same order on every run. A removed
    // collider leaves a hole, closed up by the next pass, which walks them all anyway.
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::uint64_t nextSerial = 1;
    std::uint64_t pass = 0;
    std::uint64_t searches = 0;
    // Entries placed anew since the last pass.
    // With whether its box moved in the broad phase, so that it looks for new pairs.
    struct Changed {
        PhysicsEntry* entry;
        bool search;
    };
    std::vector<Changed> changed;
    // Starts at 1: a new entry's round of 0 is never the list's.
    std::uint64_t changedRound = 1;
    // Objects with colliders that moved since those were placed: what a point query must bring up to
    // date before it asks the broad phase, and what a pass must place anew.
    std::vector<SceneObject*> moved;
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

    void rebuildShape(PhysicsEntry& entry, Vec2 scale) {
        entry.inputs.take(*entry.collider, scale);
        entry.built = true;
        const std::optional<ColliderGeometry> geometry =
            buildColliderGeometry(*entry.collider, scale, unitsPerMetre);
        entry.hasShape = geometry.has_value();
        if (!geometry) {
            // Not a shape Box2D would take; tried again when its inputs change.
            return;
        }
        entry.isCircle = geometry->isCircle;
        if (geometry->isCircle) {
            entry.circle.m_p = toBox2d(geometry->centre);
            entry.circle.m_radius = geometry->radius;
            entry.circleCentre = entry.circle.m_p;
            entry.circleRadius = entry.circle.m_radius;
        } else {
            // Filled directly from our own hull rather than through Set(), which asserts on what it
            // cannot use. No skin: a sensor should touch exactly where its shape is.
            b2PolygonShape& polygon = entry.polygon;
            polygon.m_count = geometry->count;
            for (int i = 0; i < geometry->count; ++i) {
                polygon.m_vertices[i] = toBox2d(geometry->vertices[static_cast<std::size_t>(i)]);
                polygon.m_normals[i] = toBox2d(geometry->normals[static_cast<std::size_t>(i)]);
            }
            polygon.m_centroid = toBox2d(geometry->centre);
            polygon.m_radius = 0.0f;
        }
    }

    BroadPhase& broadPhaseFor(const Collider& collider) {
        for (const std::unique_ptr<BroadPhase>& broadPhase : broadPhases) {
            if (broadPhase->holds(collider)) {
                return *broadPhase;
            }
        }
        auto made = std::make_unique<BroadPhase>();
        made->layers = collider.layers;
        made->touchesLayers = collider.touchesLayers;
        return *broadPhases.emplace_back(std::move(made));
    }

    void markChanged(PhysicsEntry& entry, bool search) {
        if (isChanged(entry)) {
            changed[entry.changedIndex].search = changed[entry.changedIndex].search || search;
            return;
        }
        entry.changedIndex = static_cast<std::uint32_t>(changed.size());
        entry.changedRound = changedRound;
        changed.push_back({&entry, search});
    }

    bool isChanged(const PhysicsEntry& entry) const { return entry.changedRound == changedRound; }

    // Leaving the world: the last of the list takes its place.
    void unlistChanged(PhysicsEntry& entry) {
        if (!isChanged(entry)) {
            return;
        }
        const Changed last = changed.back();
        changed[entry.changedIndex] = last;
        last.entry->changedIndex = entry.changedIndex;
        changed.pop_back();
        entry.changedRound = 0;
    }

    // Out of the broad phase: its shapes touch nothing any more.
    void leave(PhysicsEntry& entry) {
        if (!entry.inBroadPhase()) {
            return;
        }
        while (!entry.pairs.empty()) {
            BoxPair& pair = *entry.pairs.back();
            if (pair.touching) {
                contacts.touchEnded(pair.a->party, pair.b->party);
            }
            pairs.remove(pair);
        }
        entry.broadPhase->tree.DestroyProxy(entry.proxy);
        entry.proxy = b2_nullNode;
        entry.broadPhase = nullptr;
    }

    static bool hasMoved(const SceneObject& object) { return object.physicsMovedIndex_ != kUnmoved; }

    void markMoved(SceneObject& object) {
        if (!hasMoved(object)) {
            object.physicsMovedIndex_ = static_cast<std::uint32_t>(moved.size());
            moved.push_back(&object);
        }
    }

    void unmark(SceneObject& object) {
        const std::uint32_t at = object.physicsMovedIndex_;
        if (at == kUnmoved) {
            return;
        }
        SceneObject* last = moved.back();
        moved[at] = last;
        last->physicsMovedIndex_ = at;
        moved.pop_back();
        object.physicsMovedIndex_ = kUnmoved;
    }

    // Every collider of every moved object has been placed since it moved. Objects already unmarked
    // by a pass have left a hole in the list.
    void unmarkAll() {
        for (SceneObject* object : moved) {
            if (object != nullptr) {
                object->physicsMovedIndex_ = kUnmoved;
            }
        }
        moved.clear();
    }

    // The only collider of a moved object has just been placed: the object is unmarked while the pass
    // has it at hand, rather than visited again once the pass is over. Its place in the list is left
    // empty, and nothing but the end of the pass looks at the list before it is cleared.
    void unmarkPlacedSole(SceneObject& object) {
        if (object.soleCollider_ && hasMoved(object)) {
            moved[object.physicsMovedIndex_] = nullptr;
            object.physicsMovedIndex_ = kUnmoved;
        }
    }

    void place(PhysicsEntry& entry) {
        if (hasMoved(*entry.owner) || !standsAsPlaced(entry)) {
            placeShape(entry);
        }
        if (entry.inBroadPhase()) {
            delist(sittingOut, entry, &PhysicsEntry::sittingOutIndex);
        } else {
            enlist(sittingOut, entry, &PhysicsEntry::sittingOutIndex);
        }
    }

    // In the broad phase, its object unmoved since, and its collider as it was: placing it anew would
    // give the same box. Most of a scene stands still, and working out where an object stands through
    // its parents costs more than these few comparisons.
    bool standsAsPlaced(const PhysicsEntry& entry) const {
        const Collider& collider = *entry.collider;
        return entry.inBroadPhase() && takesPart(collider) && entry.broadPhase->holds(collider) &&
               entry.inputs.matches(collider, entry.inputs.scale);
    }

    // Puts the collider's shape where its object stands, with the shape its object's scale gives it.
    void placeShape(PhysicsEntry& entry) {
        const Collider& collider = *entry.collider;
        const std::optional<Placement> placement =
            takesPart(collider) ? placementOf(collider) : std::optional<Placement>{};
        if (!placement) {
            leave(entry);
            return;
        }
        // Moved to other layers: its pairs are looked for afresh among the colliders it can touch now.
        if (entry.inBroadPhase() && !entry.broadPhase->holds(collider)) {
            leave(entry);
        }
        bool reshaped = false;
        if (!entry.built || !entry.inputs.matches(collider, placement->scale)) {
            rebuildShape(entry, placement->scale);
            reshaped = true;
        }
        if (!entry.hasShape) {
            leave(entry);
            return;
        }
        if (entry.inBroadPhase() && !reshaped && entry.position == placement->position &&
            entry.angle == placement->angle) {
            return;
        }
        const b2Vec2 step = placement->position - entry.position;
        entry.position = placement->position;
        entry.transform.p = entry.position;
        // Movers fly without turning: the rotation's sine and cosine are worked out again only when the
        // angle changes (compared bit for bit, so a zero's sign is kept as Box2D would have it).
        if (bitCast<std::uint32_t>(placement->angle) != bitCast<std::uint32_t>(entry.angle)) {
            entry.angle = placement->angle;
            entry.transform.q.Set(entry.angle);
        }
        b2AABB& box = entry.box;
        if (entry.isCircle) {
            // Box2D's own circle box, worked out here rather than through a call into the library for
            // each of the many moving circles.
            const b2Vec2 centre = entry.transform.p + b2Mul(entry.transform.q, entry.circleCentre);
            const float r = entry.circleRadius;
            box.lowerBound.Set(centre.x - r, centre.y - r);
            box.upperBound.Set(centre.x + r, centre.y + r);
        } else {
            entry.shape().ComputeAABB(&box, entry.transform, 0);
        }
        if (!entry.inBroadPhase()) {
            entry.broadPhase = &broadPhaseFor(collider);
            entry.proxy = entry.broadPhase->tree.CreateProxy(box, &entry);
            entry.fatBox = entry.broadPhase->tree.GetFatAABB(entry.proxy);
            markChanged(entry, true);
        } else {
            // Box2D keeps a margin around each box, stretched ahead of a steady mover, so that most moves
            // stay inside it and need no search for new pairs. A jump (a copy hidden far away) is not a
            // heading to stretch along.
            const bool steady = step.LengthSquared() <= kSteadyMove * kSteadyMove;
            const b2Vec2 ahead = steady ? kLookAhead * step : b2Vec2(0.0f, 0.0f);
            // Most moves stay inside the box: that is told from the entry's own copy of it, without a
            // call into the library and a visit to the tree's node.
            bool search = false;
            if (!treeKeeps(entry.fatBox, box, ahead)) {
                b2DynamicTree& tree = entry.broadPhase->tree;
                search = tree.MoveProxy(entry.proxy, box, ahead);
                if (search) {
                    entry.fatBox = tree.GetFatAABB(entry.proxy);
                }
            }
            markChanged(entry, search);
        }
    }

    // A new collider whose object's behaviours start only after this pass sits it out and joins the next
    // one, so that the contacts it begins are heard by both parties. A point query may have placed it in
    // the broad phase already, without any pairs yet; it leaves again. One that has been in a pass keeps
    // its contacts whatever is added to its object.
    bool waitsForItsStart(PhysicsEntry& entry) {
        if (entry.passed || !entry.owner->startsAfterPass_) {
            return false;
        }
        leave(entry);
        enlist(sittingOut, entry, &PhysicsEntry::sittingOutIndex);
        return true;
    }

    // Every collider, before a pass: closes the holes removals left and brings each one up to date.
    // The entries, their colliders and objects lie all over memory: each is asked for a few entries
    // ahead, so that a crowd's pass does not wait on every one in turn.
    void placeAll() {
        constexpr std::size_t kAhead = 8;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + 2 * kAhead < entries.size() && entries[i + 2 * kAhead]) {
                prefetchBytes(entries[i + 2 * kAhead].get(), PhysicsEntry::kHotBytes);
            }
            if (i + kAhead < entries.size() && entries[i + kAhead]) {
                prefetch(entries[i + kAhead]->collider);
                entries[i + kAhead]->owner->prefetchHot();
            }
            if (!entries[i]) {
                continue;
            }
            if (kept != i) {
                entries[kept] = std::move(entries[i]);
                entries[kept]->slot = kept;
            }
            PhysicsEntry& entry = *entries[kept++];
            if (waitsForItsStart(entry)) {
                continue;
            }
            place(entry);
            entry.passed = entry.passed || entry.inBroadPhase();
            unmarkPlacedSole(*entry.owner);
            if (entry.collider->isTrigger != entry.wasTrigger) {
                entry.wasTrigger = entry.collider->isTrigger;
                contacts.recheck(entry.party);
            }
        }
        entries.resize(kept);
        unmarkAll();
    }

    // Finds the new pairs of an entry whose box moved in the broad phase, in the trees whose colliders
    // it can touch: its own broad phase holds the layers it was placed with this pass.
    void searchPairsOf(PhysicsEntry& entry) {
        struct Search {
            BoxPairs* pairs;
            const b2DynamicTree* tree;
            PhysicsEntry* self;
            std::uint64_t mark;
            bool QueryCallback(int proxy) {
                auto* other = static_cast<PhysicsEntry*>(tree->GetUserData(proxy));
                // Marked: itself, or a partner it has. Two colliders on one object never touch each other.
                if (other->seenBySearch != mark && other->owner != self->owner) {
                    pairs->add(*self, *other);
                    other->seenBySearch = mark;
                }
                return true;
            }
        };
        Search search{&pairs, nullptr, &entry, ++searches};
        entry.seenBySearch = search.mark;
        for (BoxPair* pair : entry.pairs) {
            (pair->a == &entry ? pair->b : pair->a)->seenBySearch = search.mark;
        }
        const BroadPhase& own = *entry.broadPhase;
        for (const std::unique_ptr<BroadPhase>& broadPhase : broadPhases) {
            if (own.meets(*broadPhase)) {
                search.tree = &broadPhase->tree;
                broadPhase->tree.Query(&search, entry.fatBox);
            }
        }
    }

    // Tests an entry's pairs not yet tested this pass: pairs whose boxes no longer overlap go, the rest
    // are told to the contact tracker as they begin and cease touching.
    void testPairsOf(PhysicsEntry& entry) {
        for (std::size_t i = 0; i < entry.pairs.size();) {
            BoxPair& pair = *entry.pairs[i];
            if (pair.testedInPass == pass) {
                ++i;
                continue;
            }
            pair.testedInPass = pass;
            if (!b2TestOverlap(pair.a->fatBox, pair.b->fatBox)) {
                if (pair.touching) {
                    contacts.touchEnded(pair.a->party, pair.b->party);
                }
                // The last pair of the list takes this place.
                pairs.remove(pair);
                continue;
            }
            const bool touching = shapesTouch(*pair.a, *pair.b);
            if (touching != pair.touching) {
                pair.touching = touching;
                if (touching) {
                    contacts.touchBegan(pair.a->party, pair.b->party);
                } else {
                    contacts.touchEnded(pair.a->party, pair.b->party);
                }
            }
            ++i;
        }
    }

    // Every entry placed anew, once everything is placed, in one walk: one whose box moved in the
    // broad phase looks for new pairs, then its pairs are tested. Entries later in the walk find and
    // test their pairs with earlier ones as well; a pair an earlier entry dropped (their boxes apart)
    // is not found again, as the search asks the same boxes. So the pairs and contacts are those of a
    // search of every entry followed by a test of every entry, for one visit to each entry's memory:
    // its pairs and where it stands, not the lines placing it read (one out of the broad phase since
    // it was placed has no pairs).
    void settleChanged() {
        for (const Changed& item : changed) {
            if (item.search && item.entry->inBroadPhase()) {
                searchPairsOf(*item.entry);
            }
            testPairsOf(*item.entry);
        }
        changed.clear();
        ++changedRound;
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
    entry->owner = &collider.owner();
    entry->serial = impl_->nextSerial++;
    entry->party.collider = &collider;
    entry->party.rank = {collider.owner().id(), entry->serial};
    entry->wasTrigger = collider.isTrigger;
    entry->slot = impl_->entries.size();
    collider.handle = entry.get();
    enlist(impl_->sittingOut, *entry, &PhysicsEntry::sittingOutIndex);
    collider.owner().colliders_.push_back(&collider);
    collider.owner().hasColliders_ = true;
    collider.owner().soleCollider_ = collider.owner().colliders_.size() == 1;
    impl_->entries.push_back(std::move(entry));
}

void PhysicsWorld::remove(Collider& collider) {
    PhysicsEntry* entry = impl_->find(collider);
    if (entry == nullptr) {
        return;
    }
    // First, so that the ends of its contacts go unreported.
    impl_->contacts.forget(entry->party);
    impl_->leave(*entry);
    impl_->unlistChanged(*entry);
    delist(impl_->sittingOut, *entry, &PhysicsEntry::sittingOutIndex);
    std::vector<Collider*>& onObject = collider.owner().colliders_;
    onObject.erase(std::find(onObject.begin(), onObject.end(), &collider));
    collider.owner().soleCollider_ = onObject.size() == 1;
    if (onObject.empty()) {
        collider.owner().hasColliders_ = false;
        impl_->unmark(collider.owner());
    }
    collider.handle = nullptr;
    impl_->entries[entry->slot].reset();
}

void PhysicsWorld::objectMoved(SceneObject& object) {
    if (object.hasColliders_) {
        impl_->markMoved(object);
    }
}

std::vector<ContactEvent> PhysicsWorld::step(float /*seconds*/) {
    ++impl_->pass;
    impl_->placeAll();
    impl_->settleChanged();
    return impl_->contacts.report([](const Collider& c) { return takesPart(c); });
}

Collider* PhysicsWorld::overlapPoint(Vec2 point) {
    const b2Vec2 p(point.x / impl_->unitsPerMetre, point.y / impl_->unitsPerMetre);
    if (!p.IsValid()) {
        return nullptr;
    }
    // Behaviours may have moved things since the last pass, and things out of the broad phase may have
    // come back: those are placed now. Everything else stands where the broad phase has it.
    for (SceneObject* object : impl_->moved) {
        for (Collider* collider : object->colliders_) {
            impl_->place(*impl_->find(*collider));
        }
    }
    impl_->unmarkAll();
    const std::vector<PhysicsEntry*> waiting = impl_->sittingOut;
    for (PhysicsEntry* entry : waiting) {
        impl_->place(*entry);
    }

    struct Candidates {
        const b2DynamicTree* tree;
        std::vector<PhysicsEntry*> found;
        bool QueryCallback(int proxy) {
            found.push_back(static_cast<PhysicsEntry*>(tree->GetUserData(proxy)));
            return true;
        }
    };
    Candidates query{nullptr, {}};
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    box.upperBound = p + b2Vec2(kPointQueryHalfSize, kPointQueryHalfSize);
    for (const std::unique_ptr<BroadPhase>& broadPhase : impl_->broadPhases) {
        query.tree = &broadPhase->tree;
        broadPhase->tree.Query(&query, box);
    }

    PhysicsEntry* best = nullptr;
    for (PhysicsEntry* entry : query.found) {
        // A candidate's own collider may have changed (disabled, reshaped) since it was placed.
        impl_->place(*entry);
        if (entry->inBroadPhase() && entry->shape().TestPoint(entry->transform, p)) {
            if (best == nullptr || entry->rank() < best->rank()) {
                best = entry;
            }
        }
    }
    return best != nullptr ? best->collider : nullptr;
}

bool PhysicsWorld::hasShape(const Collider& collider) const {
    const PhysicsEntry* entry = impl_->find(collider);
    return entry != nullptr && entry->hasShape;
}

} // namespace radarline
