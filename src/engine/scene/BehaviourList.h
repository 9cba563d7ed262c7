#pragma once

#include "engine/scene/SceneOrder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace radarline {

class Behaviour;
class SceneObject;

// Behaviours in scene order (see SceneOrder). Behaviours that join wait until settle(), so a walk over
// slots() never sees the list change under it, even when a callback makes new objects; those do not
// take part in the walk that made them anyway, as they have not started.
class BehaviourList {
public:
    struct Slot {
        SceneOrder order;
        SceneObject* object;
        Behaviour* behaviour;
    };

    void join(const Slot& slot) { joining_.push_back(slot); }
    // Brings in the behaviours that joined since the last call, in their place.
    void settle();
    // Drops the behaviours of the objects with these ids (ascending), waiting or not. Costs the search
    // for each and the moves of the entries after the first one found; no behaviour is looked at.
    void dropObjects(std::span<const std::uint64_t> ids);

    const std::vector<Slot>& slots() const { return slots_; }
    bool empty() const { return slots_.empty() && joining_.empty(); }

private:
    std::vector<Slot> slots_;
    std::vector<Slot> joining_;
};

} // namespace radarline
