#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace radarline {

struct PhysicsEntry;

// Two colliders whose boxes in the broad phase overlap, and whether their shapes touch.
struct BoxPair {
    PhysicsEntry* a = nullptr;
    PhysicsEntry* b = nullptr;
    // Where this pair sits in each entry's list.
    std::size_t indexInA = 0;
    std::size_t indexInB = 0;
    bool touching = false;
    // The last pass that tested it, so a pair of two changed colliders is tested once.
    std::uint64_t testedInPass = 0;
};

// The pairs of colliders whose boxes overlap. Each entry lists its own pairs, so that dropping an entry
// costs what it overlaps, and a search for new pairs can tell the ones it has by marking its partners
// rather than looking each one up. Pairs are kept in a pool, as they come and go by the thousand.
class BoxPairs {
public:
    BoxPairs() = default;
    BoxPairs(const BoxPairs&) = delete;
    BoxPairs& operator=(const BoxPairs&) = delete;

    // A new pair of the two (not touching); the caller knows they had none.
    BoxPair& add(PhysicsEntry& a, PhysicsEntry& b);
    // Takes the pair out of both entries' lists and frees it.
    void remove(BoxPair& pair);

private:
    std::deque<BoxPair> storage_;
    std::vector<BoxPair*> free_;
};

} // namespace radarline
