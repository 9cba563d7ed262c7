#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace radarline {

namespace {
constexpr double kInterval = 1 / FramePacer::kFramesPerSecond;
// A display at 60 a second measures a little either side; only one clearly faster is paced.
constexpr double kFastestAllowedRate = 61;
// How much faster than a fast display's own rate frames may measure before its vsync counts as off.
constexpr double kRefreshRateSlack = 1.1;
} // namespace

FramePacer::FramePacer(int displayRefreshRate)
    : fastestAllowed_(1 / (displayRefreshRate > kFastestAllowedRate ? displayRefreshRate * kRefreshRateSlack
                                                                    : kFastestAllowedRate)) {}

void FramePacer::presented(double now) {
    ++frames_;
    if (byClock_) {
        // The next frame is due one interval after this one was; a frame that ran late does not make
        // the following ones hurry to catch up.
        next_ = std::max(next_ + kInterval, now);
        return;
    }
    if (frames_ > kSettlingFrames) {
        intervals_.push_back(now - last_);
        if (static_cast<int>(intervals_.size()) == kMeasuredIntervals) {
            // The median, so that a few stalls cannot hide a fast display. Judged again every so many
            // frames: a busy machine can hold the first ones back.
            std::nth_element(intervals_.begin(), intervals_.begin() + kMeasuredIntervals / 2,
                             intervals_.end());
            byClock_ = intervals_[kMeasuredIntervals / 2] < fastestAllowed_;
            intervals_.clear();
            next_ = now + kInterval;
        }
    }
    last_ = now;
}

std::optional<double> FramePacer::nextFrameAt() const {
    if (!byClock_) {
        return std::nullopt;
    }
    return next_;
}

} // namespace radarline
