#pragma once

#include <optional>
#include <vector>

namespace radarline {

// Keeps the window's frames to at most 60 a second. Where the display's own rate (which presenting
// with vsync follows) is about 60 there is nothing to do. A faster display, a virtual one that paces at
// 63, or a driver that ignores vsync would otherwise have the game draw more frames than the game has
// to show: once the first frames show that, the caller stops waiting for the display and waits for
// this clock instead.
class FramePacer {
public:
    static constexpr double kFramesPerSecond = 60;

    // Told the time (in seconds, any origin) each frame finished presenting.
    void presented(double now);
    // True from the moment the frames were seen coming faster than 60 a second.
    bool pacesByClock() const { return byClock_; }
    // When the next frame may start, while pacing by the clock.
    std::optional<double> nextFrameAt() const;

private:
    // Frames at the start, when loading and the first textures make the times uneven, that are not
    // counted; then how many intervals at a time the display's rate is judged by.
    static constexpr int kSettlingFrames = 5;
    static constexpr int kMeasuredIntervals = 30;

    int frames_ = 0;
    double last_ = 0;
    std::vector<double> intervals_;
    bool byClock_ = false;
    double next_ = 0;
};

} // namespace radarline
