#pragma once

#include "game/battle/AircraftKindRow.h"

#include <cstddef>

namespace radarline {

// Which aircraft can join on a level: a draw from 1 up to (not including) this bound picks the kind.
// Each sent kind adds its draws from the day it joins.
int spawnDrawBound(SentAircraftKinds kinds, int level);

// The sent kind (an index into `kinds`) that a draw stands for: the kinds take the draws
// from 1 in row order, as many each as their row says (1-2 fighter, 3-4 bomber, 5 electronic warfare,
// 6-7 attack, 8-9 stealth). A draw past the last goes to the last kind.
std::size_t sentKindForDraw(SentAircraftKinds kinds, int draw);

} // namespace radarline
