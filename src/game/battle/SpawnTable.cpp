#include "game/battle/SpawnTable.h"

namespace radarline {

int spawnDrawBound(int level) {
    switch (level) {
    case 1:
        return 3;
    case 2:
        return 5;
    case 3:
        return 6;
    case 4:
        return 8;
    // Level 5 and above, and a level below 1 (only a damaged save can hold one), field every kind.
    default:
        return 10;
    }
}

AircraftKind aircraftForDraw(int draw) {
    if (draw <= 2) {
        return AircraftKind::Fighter;
    }
    if (draw <= 4) {
        return AircraftKind::Bomber;
    }
    if (draw == 5) {
        return AircraftKind::ElectronicWarfare;
    }
    if (draw <= 7) {
        return AircraftKind::Assault;
    }
    return AircraftKind::Stealth;
}

} // namespace radarline
