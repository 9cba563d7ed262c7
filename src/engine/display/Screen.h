#pragma once

namespace radarline {

enum class ScreenOrientation { Any, LandscapeLeft, LandscapeRight, Portrait };

// The screen in pixels, as the backend reports it.
struct Screen {
    int width = 1920;
    int height = 1080;
    ScreenOrientation orientation = ScreenOrientation::Any;
    // Device pixels per density-independent pixel (dp): 1 on a common desktop monitor, 3 on many phones.
    // Thumbs and eyes are measured in dp, so the smallest touch areas and texts follow it.
    float density = 1;

    // Text smaller than this many dp is hard to read at arm's length: the interface's and the world's.
    static constexpr float kMinTextDp = 12;
    float minTextPixels() const { return kMinTextDp * density; }
};

} // namespace radarline
