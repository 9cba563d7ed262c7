#pragma once

namespace radarline {

enum class ScreenOrientation { Any, LandscapeLeft, LandscapeRight, Portrait };

// The screen in pixels, as the backend reports it.
struct Screen {
    int width = 1920;
    int height = 1080;
    ScreenOrientation orientation = ScreenOrientation::Any;
};

} // namespace radarline
