#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace radarline {

namespace {

std::strong_ordering comparePairs(const TouchingPair& a, const TouchingPair& b) {
    if (auto order = a.firstRank <=> b.firstRank; order != 0) {
        return order;
    }
    return a.secondRank <=> b.secondRank;
}

ContactKind enterKind(const TouchingPair& pair) {
    return pair.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
}

ContactKind exitKind(const TouchingPair& pair) {
    return pair.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
}

} // namespace

std::vector<ContactEvent> ContactTracker::update(std::vector<TouchingPair> touching,
                                                 const TakesPart& takesPart) {
    for (TouchingPair& pair : touching) {
        if (pair.secondRank < pair.firstRank) {
            std::swap(pair.first, pair.second);
            std::swap(pair.firstRank, pair.secondRank);
        }
    }
    std::sort(touching.begin(), touching.end(),
              [](const TouchingPair& a, const TouchingPair& b) { return comparePairs(a, b) < 0; });

    std::vector<ContactEvent> enters;
    std::vector<ContactEvent> stays;
    std::vector<ContactEvent> exits;
    auto ended = [&](const TouchingPair& pair) {
        if (takesPart(*pair.first) && takesPart(*pair.second)) {
            exits.push_back({exitKind(pair), pair.first, pair.second});
        }
    };

    // Both lists are sorted the same way: one merge walks them in report order.
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < touching_.size() || now < touching.size()) {
        const auto order = before == touching_.size() ? std::strong_ordering::greater
                           : now == touching.size()   ? std::strong_ordering::less
                                                      : comparePairs(touching_[before], touching[now]);
        if (order < 0) {
            ended(touching_[before++]);
        } else if (order > 0) {
            const TouchingPair& pair = touching[now++];
            enters.push_back({enterKind(pair), pair.first, pair.second});
        } else {
            const TouchingPair& old = touching_[before++];
            const TouchingPair& pair = touching[now++];
            if (old.trigger != pair.trigger) {
                // A collider turned trigger (or back) while touching: the old kind of contact ends.
                ended(old);
                enters.push_back({enterKind(pair), pair.first, pair.second});
            } else if (pair.trigger) {
                stays.push_back({ContactKind::TriggerStay, pair.first, pair.second});
            }
        }
    }
    touching_ = std::move(touching);

    std::vector<ContactEvent> events;
    events.reserve(enters.size() + stays.size() + exits.size());
    events.insert(events.end(), enters.begin(), enters.end());
    events.insert(events.end(), stays.begin(), stays.end());
    events.insert(events.end(), exits.begin(), exits.end());
    return events;
}

void ContactTracker::forget(const Collider& collider) {
    std::erase_if(touching_, [&collider](const TouchingPair& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
}

} // namespace radarline
