#pragma once

#include <optional>
#include <vector>

namespace radarline {

// Keeps the window's frames to at most 60 a second where the display does not set the pace itself.
// Where the display's own rate (which presenting with vsync follows) is about 60 there is nothing to
// do. A virtual display that paces at 63, or a driver that ignores vsync, would otherwise have the game
// draw more frames than it has to show: once the first frames show that, the caller stops waiting for
// the display and waits for this clock instead. A display that says it refreshes faster than 60 (a 120
// or 144 Hz monitor) keeps its vsync, and so frames without tearing, unless frames come clearly faster
// than it says: then its vsync is not working either.
class FramePacer {
public:
    static constexpr double kFramesPerSecond = 60;

    // The refresh rate the display reports, in frames a second; 0 (the default) when it does not know.
    explicit FramePacer(int displayRefreshRate = 0);

    // Told the time (in seconds, any origin) each frame finished presenting.
    void presented(double now);
    // Frames that nothing on the display holds back (no buffers are swapped) are paced by the clock
    // from the first.
    void useClock() { byClock_ = true; }
    // True from the moment the frames were seen coming faster than 60 a second, or once told to.
    bool pacesByClock() const { return byClock_; }
    // When the next frame may start, while pacing by the clock.
    std::optional<double> nextFrameAt() const;

private:
    // Frames at the start, when loading and the first textures make the times uneven, that are not
    // counted; then how many intervals at a time the display's rate is judged by.
    static constexpr int kSettlingFrames = 5;
    static constexpr int kMeasuredIntervals = 30;

    // The shortest interval between frames that the display's vsync accounts for.
    double fastestAllowed_;
    int frames_ = 0;
    double last_ = 0;
    std::vector<double> intervals_;
    bool byClock_ = false;
    double next_ = 0;
};

} // namespace radarline
