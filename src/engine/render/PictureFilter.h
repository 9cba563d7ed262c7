#pragma once

#include "engine/display/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureOptions.h"

namespace radarline {

// The player's picture options applied to a finished draw list, in one place before any backend sees
// it, so the desktop window, the headless screenshots and the browser all show the same picture.
// Every colour of every item (the clear colour too) goes through the scheme; with reduced flashing, the
// alpha of glowing and of large bright items is capped. The default options leave the list as it is.
void applyPictureOptions(const PictureOptions& options, const Screen& screen, DrawList& list);

// One colour through a scheme; alpha is kept.
Color schemeColour(ColourScheme scheme, Color colour);

} // namespace radarline
