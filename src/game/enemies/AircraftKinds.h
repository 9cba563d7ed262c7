#pragma once

#include "game/battle/AircraftKindRow.h"

#include <span>

namespace radarline {

// Every kind, in the order the yard stands them.
std::span<const AircraftKindRow> aircraftKinds();

// The kinds the battle sends, in row order: the director's templates, one each.
SentAircraftKinds sentAircraftKinds();

} // namespace radarline
