/*
 * Counts how often two colliders touch and compares the count with what was last reported, so only
 * the net change between two reports becomes an enter or exit. touchBegan, touchEnded and recheck
 * merely adjust a pair and queue it; report drains the queue, decides, and then frees idle pairs.
 * Pairs live in pairs_, whose elements keep their addresses as the map grows, so the queue, the
 * staying list and the parties can hold plain pointers. Erasing goes through releaseIfIdle, after
 * the queue and the staying list have let go.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <utility>

namespace radarline {

namespace {

// Dereferences both parties, so a pair marked `gone`, whose parties are null, must not get here.
bool reportsBefore(const ContactPair* a, const ContactPair* b) {
    if (a->first->rank != b->first->rank) {
        return a->first->rank < b->first->rank;
    }
    return a->second->rank < b->second->rank;
}

ContactKind enterKind(bool trigger) {
    return trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
}

ContactKind exitKind(bool trigger) {
    return trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
}

void removeFrom(ContactParty& party, std::size_t index) {
    ContactPair* moved = party.pairs.back();
    party.pairs[index] = moved;
    party.pairs.pop_back();
    // If the pair was itself the last, index now equals the size and no other pair has moved.
    if (index < party.pairs.size()) {
        (moved->first == &party ? moved->indexInFirst : moved->indexInSecond) = index;
    }
}

} // namespace

std::size_t ContactTracker::KeyHash::operator()(const Key& key) const {
    // Multiplying one half first keeps keys such as (1, 2) and (4, 7) apart, which a bare xor
    // would both turn into 3.
    return std::hash<std::uint64_t>{}(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
}

ContactTracker::Key ContactTracker::keyOf(const ContactParty& a, const ContactParty& b) {
    // Ordered by serial alone, unlike first and second: object 1 with serial 5 and object 9 with
    // serial 3 give key {3, 5}, yet serial 5 is first.
    return a.rank.serial < b.rank.serial ? Key{a.rank.serial, b.rank.serial}
                                         : Key{b.rank.serial, a.rank.serial};
}

void ContactTracker::enqueue(ContactPair& pair) {
    if (!pair.queued) {
        pair.queued = true;
        queue_.push_back(&pair);
    }
}

void ContactTracker::touchBegan(ContactParty& a, ContactParty& b) {
    const Key key = keyOf(a, b);
    auto [it, made] = pairs_.try_emplace(key);
    ContactPair& pair = it->second;
    if (made) {
        const bool aFirst = a.rank < b.rank;
        pair.first = aFirst ? &a : &b;
        pair.second = aFirst ? &b : &a;
        pair.lowSerial = key.low;
        pair.highSerial = key.high;
        pair.indexInFirst = pair.first->pairs.size();
        pair.first->pairs.push_back(&pair);
        pair.indexInSecond = pair.second->pairs.size();
        pair.second->pairs.push_back(&pair);
    } else if (pair.gone) {
        // The parties are already null here; the entry only lingers until the next report frees
        // it.
        return;
    }
    ++pair.touching;
    enqueue(pair);
}

void ContactTracker::touchEnded(ContactParty& a, ContactParty& b) {
    auto it = pairs_.find(keyOf(a, b));
    // PhysicsWorld::remove forgets a party before ending its contacts, so those late ends find no
    // pair, or a gone one, and stop here.
    if (it == pairs_.end() || it->second.gone) {
        return;
    }
    ContactPair& pair = it->second;
    // Each end must match an earlier begin. An end and a new begin between reports go 1, 0, 1, and
    // the report sees no change.
    --pair.touching;
    enqueue(pair);
}

void ContactTracker::recheck(ContactParty& party) {
    for (ContactPair* pair : party.pairs) {
        enqueue(*pair);
    }
}

void ContactTracker::unlink(ContactPair& pair) {
    removeFrom(*pair.first, pair.indexInFirst);
    removeFrom(*pair.second, pair.indexInSecond);
}

void ContactTracker::releaseIfIdle(ContactPair& pair) {
    if (pair.gone) {
        // forget has already unlinked a gone pair, so only the map entry remains to be erased.
        if (!pair.queued && !pair.listed) {
            pairs_.erase(Key{pair.lowSerial, pair.highSerial});
        }
        return;
    }
    if (pair.touching == 0 && !pair.reported && !pair.queued && !pair.listed) {
        unlink(pair);
        pairs_.erase(Key{pair.lowSerial, pair.highSerial});
    }
}

void ContactTracker::forget(ContactParty& party) {
    // Taken from the back, as unlinking swaps the last pair of each list into the freed place.
    while (!party.pairs.empty()) {
        ContactPair& pair = *party.pairs.back();
        unlink(pair);
        // Uncounted here because report skips gone pairs and would leave the total too high.
        if (pair.reported) {
            --reportedCount_;
        }
        pair.gone = true;
        pair.first = nullptr;
        pair.second = nullptr;
        releaseIfIdle(pair);
    }
}

std::vector<ContactEvent> ContactTracker::report(const TakesPart& takesPart) {
    std::vector<ContactPair*> entered;
    std::vector<std::pair<ContactPair*, bool>> exited;
    std::vector<ContactPair*> newlyStaying;
    std::vector<ContactPair*> settled;

    std::vector<ContactPair*> queue;
    // Emptied up front, so that a pair queued from here on waits for the next report.
    queue.swap(queue_);
    for (ContactPair* pair : queue) {
        pair->queued = false;
        settled.push_back(pair);
        if (pair->gone) {
            continue;
        }
        const bool now = pair->touching > 0;
        const bool trigger = pair->first->collider->isTrigger || pair->second->collider->isTrigger;
        if (pair->reported && (!now || trigger != pair->trigger)) {
            // Ended, or a collider turned trigger (or back) while touching: the old kind of contact ends.
            if (takesPart(*pair->first->collider) && takesPart(*pair->second->collider)) {
                // The old kind is copied, as `trigger` may be overwritten below. A touching
                // trigger pair turned solid yields both CollisionEnter and TriggerExit in one
                // report.
                exited.emplace_back(pair, pair->trigger);
            }
            pair->reported = false;
            --reportedCount_;
        }
        if (now && !pair->reported) {
            entered.push_back(pair);
            pair->reported = true;
            pair->trigger = trigger;
            ++reportedCount_;
            if (trigger) {
                // Stays from the next report on; listed already if it was a lasting trigger contact.
                pair->fresh = true;
                newlyStaying.push_back(pair);
            }
        }
    }

    std::sort(entered.begin(), entered.end(), reportsBefore);
    std::sort(exited.begin(), exited.end(),
              [](const auto& a, const auto& b) { return reportsBefore(a.first, b.first); });
    std::sort(newlyStaying.begin(), newlyStaying.end(), reportsBefore);

    std::vector<ContactEvent> events;
    events.reserve(entered.size() + staying_.size() + exited.size());
    for (ContactPair* pair : entered) {
        events.push_back({enterKind(pair->trigger), pair->first->collider, pair->second->collider});
    }

    // The lasting trigger contacts, in order: those still touching as the same kind stay; the rest
    // leave the list.
    std::vector<ContactPair*> kept;
    kept.reserve(staying_.size() + newlyStaying.size());
    std::vector<ContactPair*> left;
    for (ContactPair* pair : staying_) {
        // `gone` has to be checked, since forget nulls the parties but leaves `reported` and
        // `trigger` set.
        if (!pair->gone && pair->reported && pair->trigger && !pair->fresh) {
            events.push_back({ContactKind::TriggerStay, pair->first->collider, pair->second->collider});
            kept.push_back(pair);
        } else {
            pair->listed = false;
            // A forgotten pair may be in this list without having been queued, so it must be
            // passed on to be freed.
            left.push_back(pair);
        }
    }
    for (ContactPair* pair : newlyStaying) {
        pair->fresh = false;
        // Listed only after the loop over staying_, so a pair never gets an enter and a stay in
        // the same report.
        pair->listed = true;
    }
    const auto middle = static_cast<std::ptrdiff_t>(kept.size());
    kept.insert(kept.end(), newlyStaying.begin(), newlyStaying.end());
    // Both halves are already sorted, so merging suffices: lasting pairs ranked 1 and 4 with a new
    // 2 become 1, 2, 4.
    std::inplace_merge(kept.begin(), kept.begin() + middle, kept.end(), reportsBefore);
    staying_ = std::move(kept);

    for (const auto& [pair, trigger] : exited) {
        events.push_back({exitKind(trigger), pair->first->collider, pair->second->collider});
    }

    // A pair can have been both looked at and taken off the list; it is freed once.
    settled.insert(settled.end(), left.begin(), left.end());
    // Sorting by address only brings duplicates together for unique; a second visit would read a
    // pair already erased.
    std::sort(settled.begin(), settled.end());
    settled.erase(std::unique(settled.begin(), settled.end()), settled.end());
    // Comes last, since the events above are still built from pairs that may be erased here.
    for (ContactPair* pair : settled) {
        releaseIfIdle(*pair);
    }
    return events;
}

} // namespace radarline
