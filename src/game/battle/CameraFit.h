#pragma once

namespace radarline {

// The battle camera's orthographic size (half the visible height in world units) for a screen, chosen
// from the ratio of its longer to its shorter side so that wider screens zoom in a little and the
// radar picture keeps about the same width on every phone. Portrait pixel counts give the same size as
// the landscape ones.
float battleOrthographicSize(int widthPixels, int heightPixels);

} // namespace radarline
