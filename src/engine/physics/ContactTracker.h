#pragma once

#include "engine/physics/ContactEvent.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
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

struct ContactPair;

// One collider as the tracker knows it: its rank and the pairs it is in, so that leaving costs what
// it touches.
struct ContactParty {
    Collider* collider = nullptr;
    ColliderRank rank;
    std::vector<ContactPair*> pairs;
};

// Two colliders that touch, or touched as of the last report. `first` has the lower rank.
struct ContactPair {
    ContactParty* first = nullptr;
    ContactParty* second = nullptr;
    // The parties' serials, lower first: the pair's key, still known once a party has gone.
    std::uint64_t lowSerial = 0;
    std::uint64_t highSerial = 0;
    // Where this pair sits in each party's list.
    std::size_t indexInFirst = 0;
    std::size_t indexInSecond = 0;
    // The physics engine's contacts of the two that touch now. One at a time, but a rebuilt shape ends
    // its contact before the new one begins, in the same pass.
    int touching = 0;
    // As of the last report: touching, and whether a trigger contact.
    bool reported = false;
    bool trigger = false;
    // Waiting to be looked at by the next report.
    bool queued = false;
    // In the list of lasting trigger contacts; `fresh` while it entered in the report being made.
    bool listed = false;
    bool fresh = false;
    // A party left the world; the pair waits only to leave the lists that still hold it.
    bool gone = false;
};

// Turns the physics engine's word that two shapes began or ceased touching into begin, stay and end
// reports, once per pass. Keyed by collider, not by the physics engine's contact objects, so that a
// rebuilt shape, or a contact the engine dropped and remade within a pass, does not read as an end and
// a new begin. A report costs what began and ended since the last one, plus one stay per lasting
// trigger contact: those are kept in report order, so nothing is sorted but what changed.
class ContactTracker {
public:
    using TakesPart = std::function<bool(const Collider&)>;

    ContactTracker() = default;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // From the physics engine, in any order of the two, at any time between reports.
    void touchBegan(ContactParty& a, ContactParty& b);
    void touchEnded(ContactParty& a, ContactParty& b);
    // The party's trigger flag changed: its pairs may have changed kind.
    void recheck(ContactParty& party);

    // Reports enters, then stays (trigger contacts touching before and after this pass), then exits,
    // each group ordered by the ranks of the pair. An ended contact is reported only when both parties
    // still take part; one that ended because a party left (inactive, destroyed, disabled) is dropped
    // quietly, so that its return later is a fresh enter.
    std::vector<ContactEvent> report(const TakesPart& takesPart);

    // The party is leaving the world: its contacts end without a report, now, so that nothing is left
    // pointing at it. Later word of its contacts from the physics engine is ignored.
    void forget(ContactParty& party);

    // Contacts touching as of the last report.
    std::size_t touchingCount() const { return reportedCount_; }

private:
    struct Key {
        std::uint64_t low;
        std::uint64_t high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static Key keyOf(const ContactParty& a, const ContactParty& b);
    void enqueue(ContactPair& pair);
    // Frees the pair once nothing refers to it: not touching, not reported, not waiting, not listed.
    void releaseIfIdle(ContactPair& pair);
    void unlink(ContactPair& pair);

    std::unordered_map<Key, ContactPair, KeyHash> pairs_;
    std::vector<ContactPair*> queue_;
    // Lasting trigger contacts, in report order.
    std::vector<ContactPair*> staying_;
    std::size_t reportedCount_ = 0;
};

} // namespace radarline
