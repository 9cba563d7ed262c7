#include "game/battle/SpawnTable.h"

namespace radarline {

int spawnDrawBound(SentAircraftKinds kinds, int level) {
    int bound = 1;
    for (const AircraftKindRow* kind : kinds) {
        // A level below 1 (only a damaged save can hold one) fields every kind.
        if (kind->joinsOnDay <= level || level < 1) {
            bound += kind->draws;
        }
    }
    return bound;
}

std::size_t sentKindForDraw(SentAircraftKinds kinds, int draw) {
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
