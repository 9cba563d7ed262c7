#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace radarline {

namespace {
constexpr double kInterval = 1 / FramePacer::kFramesPerSecond;
// A display at 60 a second measures a little either side; only one clearly faster is paced.
constexpr double kFastestAllowed = 1 / 61.0;
} // namespace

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
            byClock_ = intervals_[kMeasuredIntervals / 2] < kFastestAllowed;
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
