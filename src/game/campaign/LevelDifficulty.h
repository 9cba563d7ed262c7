#pragma once

#include "game/state/GameState.h"

namespace radarline {

// Sets the eight difficulty bounds (spawn pause, speed, size and firing interval, each a min and a
// max) from state.Level and touches nothing else. Every way into a battle calls it once Level is final.
//
// The results are 32-bit floats rounded after every product and difference, in a fixed order, so
// that the same level gives the same bounds bit for bit on every platform.
void PodesavanjeNivoa(GameState& state);

} // namespace radarline
