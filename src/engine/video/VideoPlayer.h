#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace radarline {

class VideoStream;

// Plays a video clip on its object, on the frame's game time, through the engine's video codec. The
// current frame is a picture that an on-screen VideoImage shows. When the clip ends (or cannot be
// played at all: no codec in this build, a damaged file) the player stops and every end listener is
// called once with it, so that whatever waits for the end never waits for ever.
class VideoPlayer : public ComponentOf<VideoPlayer> {
public:
    using EndListener = std::function<void(VideoPlayer&)>;

    VideoPlayer();
    ~VideoPlayer() override;
    // A copy has the clip and settings; it has not played and hears no listeners of the original.
    VideoPlayer(const VideoPlayer& other);

    std::shared_ptr<const std::vector<std::uint8_t>> clip;
    // Starts by itself at its first frame.
    bool playOnAwake = true;

    void addEndListener(EndListener listener) { endListeners_.push_back(std::move(listener)); }

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip played so far.
    double time() const { return time_; }
    // Frames shown so far.
    std::int64_t frame() const { return framesShown_; }
    // The frames the clip holds, and its length in seconds; 0 until it plays, and for a clip that cannot
    // be played or does not tell.
    std::int64_t frameCount() const { return frameCount_; }
    double length() const {
        return framesPerSecond_ > 0 ? static_cast<double>(frameCount_) / framesPerSecond_ : 0;
    }
    // The frame on show; null before the first one, and when nothing can be decoded.
    std::shared_ptr<const Picture> picture() const { return picture_; }

    void frameTick(float scaledSeconds) override;
    void detached() override { stop(); }

private:
    bool showNextFrame();
    void finish();

    bool started_ = false;
    bool playing_ = false;
    bool endDue_ = false;
    double time_ = 0;
    std::int64_t framesShown_ = 0;
    std::int64_t frameCount_ = 0;
    float framesPerSecond_ = 0;
    std::uint64_t serial_ = 0;
    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<Picture> picture_;
    std::vector<EndListener> endListeners_;
};

} // namespace radarline
