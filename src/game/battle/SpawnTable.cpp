#include "game/battle/SpawnTable.h"

#include "game/enemies/AircraftKinds.h"

namespace radarline {

int spawnDrawBound(int level) {
    int bound = 1;
    for (const AircraftKindRow* kind : sentAircraftKinds()) {
        // A level below 1 (only a damaged save can hold one) fields every kind.
        if (kind->joinsOnDay <= level || level < 1) {
            bound += kind->draws;
        }
    }
    return bound;
}

std::size_t sentKindForDraw(int draw) {
    const auto kinds = sentAircraftKinds();
    int last = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        last += kinds[i]->draws;
        if (draw <= last) {
            return i;
        }
    }
    return kinds.size() - 1;
}

} // namespace radarline
