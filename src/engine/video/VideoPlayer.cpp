#include "engine/video/VideoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoCodec.h"

namespace radarline {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : ComponentOf<VideoPlayer>(other), clip(other.clip), playOnAwake(other.playOnAwake) {}

void VideoPlayer::play() {
    stop();
    started_ = true;
    time_ = 0;
    framesShown_ = 0;
    frameCount_ = 0;
    endDue_ = false;
    Engine& engine = owner().scene().engine();
    std::string error;
    if (engine.videoCodec() == nullptr) {
        error = "this build has no video decoder";
    } else if (!clip || clip->empty()) {
        error = "no clip to play";
    } else {
        stream_ = engine.videoCodec()->open(clip, error);
    }
    if (!stream_) {
        engine.log().write("video on '" + owner().name() + "' cannot play: " + error);
        endDue_ = true;
        return;
    }
    framesPerSecond_ = stream_->framesPerSecond() > 0 ? stream_->framesPerSecond() : 25;
    frameCount_ = stream_->frameCount();
    playing_ = true;
    if (!showNextFrame()) {
        finish();
    }
}

void VideoPlayer::stop() {
    playing_ = false;
    stream_.reset();
}

bool VideoPlayer::showNextFrame() {
    // A fresh picture each frame: one already handed to a draw list stays as it was.
    auto next = std::make_shared<Picture>();
    if (picture_) {
        next->rgba.reserve(picture_->rgba.size());
    }
    if (!stream_->nextFrame(*next)) {
        return false;
    }
    next->serial = ++serial_;
    picture_ = std::move(next);
    ++framesShown_;
    return true;
}

void VideoPlayer::finish() {
    stop();
    endDue_ = false;
    // Listeners may stop, restart or destroy; each hears of this end once.
    const std::vector<EndListener> listeners = endListeners_;
    for (const EndListener& listener : listeners) {
        listener(*this);
    }
}

void VideoPlayer::frameTick(float scaledSeconds) {
    if (!started_ && playOnAwake) {
        play();
    }
    if (endDue_) {
        finish();
        return;
    }
    if (!playing_) {
        return;
    }
    time_ += scaledSeconds;
    // Every frame whose time has come is decoded in order, but only the last one is kept on show.
    while (playing_ && static_cast<double>(framesShown_) < time_ * framesPerSecond_) {
        if (!showNextFrame()) {
            finish();
            return;
        }
    }
}

} // namespace radarline
