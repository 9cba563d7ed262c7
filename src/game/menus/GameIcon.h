#pragma once

#include "engine/render/DrawList.h"

namespace radarline {

// The game's icon in its radar look: a round scope with its range rings, the sweep and its afterglow,
// two friendly returns and one hostile, on a transparent square of `size` pixels. The desktop icon
// files and the window's icon are both drawn from it.
DrawList drawGameIcon(int size);

} // namespace radarline
