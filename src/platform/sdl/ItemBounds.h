#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

namespace radarline {

// The pixels an item's shape or picture can touch on a screen `screenHeight` pixels high, in SDL's
// space (y down), with the edges' fringe and a stroke's corners included; never less than what
// ShapeTessellator and the picture copy draw. Empty for what draws nothing by itself (a layer's marks)
// and for text, whose size only the font knows. The whole screen for a coordinate that is not a number.
PixelRect itemBounds(const DrawItem& item, int screenWidth, int screenHeight);

} // namespace radarline
