/*
 * Records a daily challenge battle frame by frame and leaves the finished text in the game's daily
 * run. beforeFrame notices a new battle by its changed counter, starts a fresh recorder and stores
 * the filtered input; afterFrame adds the frame's length and, once a result exists, joins header
 * and recording. The two must be called as a pair around a frame.
 */
#include "app/DailyRunRecorder.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "proof/RecordingHeader.h"
#include "proof/RunProof.h"

namespace radarline {

void DailyRunRecorder::beforeFrame(Engine& engine) {
    const DailyChallengeRun& run = game_->daily;
    if (run.challenge && run.battles != battles_) {
        // The battle scene was built at the end of the last frame: this frame is its first.
        battles_ = run.battles;
        recorder_.emplace();
        frame_ = 0;
        fingers_.clear();
        width_ = engine.screen().width;
        height_ = engine.screen().height;
    }
    if (!recorder_) {
        return;
    }
    // The challenge was dropped before its battle gave a result, so the recording is thrown away.
    if (!run.challenge) {
        recorder_.reset();
        return;
    }
    // A copy, so that filtering the touches leaves the engine's own input as it was.
    Input input = engine.input();
    std::vector<Touch> touches;
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) {
            fingers_.insert(touch.fingerId);
        }
        if (fingers_.count(touch.fingerId) != 0) {
            touches.push_back(touch);
        }
        // Erased after the touch is copied, so the recording keeps the finger's last phase as
        // well.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            fingers_.erase(touch.fingerId);
        }
    }
    input.setTouches(std::move(touches));
    recorder_->record(++frame_, input);
    framePending_ = true;
}

void DailyRunRecorder::afterFrame(Engine& engine, float seconds) {
    if (!recorder_ || !framePending_) {
        return;
    }
    framePending_ = false;
    recorder_->recordFrameLength(frame_, seconds);
    DailyChallengeRun& run = game_->daily;
    if (!run.result || !run.challenge) {
        return;
    }
    RecordingHeader header;
    header.version = gameVersion();
    header.day = run.challenge->day;
    header.points = run.result->points;
    header.width = width_;
    header.height = height_;
    if (engine.screen().width != width_ || engine.screen().height != height_) {
        engine.log().write("daily challenge: the screen changed size during the battle; the run's proof "
                           "replays it on the first size");
    }
    header.trackballPercent = game_->options.trackballPercent;
    run.recording = header.format() + recorder_->text();
    // battles_ keeps its value, so recording starts again only when the battle counter changes.
    recorder_.reset();
}

} // namespace radarline
