#include "engine/scene/BehaviourList.h"

#include "engine/scene/SortedErase.h"

#include <algorithm>

namespace radarline {

namespace {

bool before(const BehaviourList::Slot& a, const BehaviourList::Slot& b) {
    return a.order < b.order;
}

} // namespace

void BehaviourList::settle() {
    if (joining_.empty()) {
        return;
    }
    // Mostly new objects, already in order and after everything there: then this is an append.
    if (!std::is_sorted(joining_.begin(), joining_.end(), before)) {
        std::sort(joining_.begin(), joining_.end(), before);
    }
    const bool inPlace = slots_.empty() || before(slots_.back(), joining_.front());
    const auto middle = static_cast<std::ptrdiff_t>(slots_.size());
    slots_.insert(slots_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    if (!inPlace) {
        // A behaviour added to an older object.
        std::inplace_merge(slots_.begin(), slots_.begin() + middle, slots_.end(), before);
    }
}

void BehaviourList::dropObjects(std::span<const std::uint64_t> ids) {
    eraseSortedIdsFrom(slots_, ids, [this](std::size_t i) { return slots_[i].order.object; });
    // Only what joined since the last settle: a few, in no set order.
    std::erase_if(joining_, [ids](const Slot& slot) {
        return std::binary_search(ids.begin(), ids.end(), slot.order.object);
    });
}

} // namespace radarline
