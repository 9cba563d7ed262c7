/*
 * Links each pair into the lists of both its entries and stores its position in each, so removal
 * needs no search. Freed pairs are reused before the pool grows.
 */
#include "engine/physics/BoxPairs.h"

#include "engine/physics/PhysicsEntry.h"

namespace radarline {

namespace {

// Fills the gap with the last pair, so the list's order is not kept and the moved pair's stored
// index must follow.
void removeFrom(PhysicsEntry& entry, std::size_t index) {
    BoxPair* moved = entry.pairs.back();
    entry.pairs[index] = moved;
    entry.pairs.pop_back();
    if (index < entry.pairs.size()) {
        (moved->a == &entry ? moved->indexInA : moved->indexInB) = index;
    }
}

} // namespace

BoxPair& BoxPairs::add(PhysicsEntry& a, PhysicsEntry& b) {
    BoxPair* pair = nullptr;
    if (free_.empty()) {
        // A deque never moves its elements when it grows at the end, so pointers held by entries
        // stay valid.
        pair = &storage_.emplace_back();
    } else {
        pair = free_.back();
        free_.pop_back();
        *pair = BoxPair{};
    }
    pair->a = &a;
    pair->b = &b;
    pair->indexInA = a.pairs.size();
    a.pairs.push_back(pair);
    pair->indexInB = b.pairs.size();
    b.pairs.push_back(pair);
    return *pair;
}

void BoxPairs::remove(BoxPair& pair) {
    removeFrom(*pair.a, pair.indexInA);
    removeFrom(*pair.b, pair.indexInB);
    free_.push_back(&pair);
}

} // namespace radarline
