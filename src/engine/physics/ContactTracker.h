#pragma once

#include "engine/physics/ContactEvent.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

namespace radarline {

// Where a collider stands in the order of contact reports: by its object's id, then by the order in
// which colliders joined the world. Both are the same on every run of the same game, unlike the
// physics engine's own contact order.
struct ColliderRank {
    std::uint64_t objectId = 0;
    std::uint64_t serial = 0;
    friend auto operator<=>(const ColliderRank&, const ColliderRank&) = default;
};

// Two colliders whose shapes overlap after a pass. A trigger contact when either is a trigger.
struct TouchingPair {
    Collider* first = nullptr;
    ColliderRank firstRank;
    Collider* second = nullptr;
    ColliderRank secondRank;
    bool trigger = false;
};

// Turns "who touches whom after this pass" into begin, stay and end reports by comparing with the pass
// before. Keyed by collider, not by the physics engine's contact objects, so that a rebuilt shape or a
// contact the engine dropped and remade does not read as an end and a new begin.
class ContactTracker {
public:
    using TakesPart = std::function<bool(const Collider&)>;

    // Reports enters, then stays (trigger contacts touching before and after this pass), then exits,
    // each group ordered by the ranks of the pair. An ended contact is reported only when both parties
    // still take part; one that ended because a party left (inactive, destroyed, disabled) is dropped
    // quietly, so that its return later is a fresh enter.
    std::vector<ContactEvent> update(std::vector<TouchingPair> touching, const TakesPart& takesPart);

    // The collider is leaving the world: its contacts end without a report.
    void forget(const Collider& collider);

    std::size_t touchingCount() const { return touching_.size(); }

private:
    std::vector<TouchingPair> touching_;
};

} // namespace radarline
