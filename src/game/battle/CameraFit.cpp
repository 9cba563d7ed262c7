/*
 * Maps a screen's aspect ratio, in tenths, to a camera size that shrinks as the ratio grows.
 * Sorting the sides first makes orientation irrelevant: 2400 by 1080 and 1080 by 2400 both give 22
 * and a size of 460.
 */
#include "game/battle/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radarline {

float battleOrthographicSize(int widthPixels, int heightPixels) {
    const double longer = std::max(widthPixels, heightPixels);
    const double shorter = std::min(widthPixels, heightPixels);
    const double ratio = longer / shorter * 10.0;
    // A screen with no height has no finite ratio: it counts as the narrowest.
    const long long a = std::isfinite(ratio) ? static_cast<long long>(std::trunc(ratio))
                                             : std::numeric_limits<long long>::min();
    if (a <= 13) {
        return 700;
    }
    // The ratio was truncated, not rounded: 1920 by 1080 is 17.8 and takes the entry for 17.
    switch (a) {
    case 14:
        return 650;
    case 15:
        return 600;
    case 16:
        return 550;
    case 17:
        return 520;
    case 18:
        return 490;
    case 19:
        return 470;
    default:
        return 460;
    }
}

} // namespace radarline
