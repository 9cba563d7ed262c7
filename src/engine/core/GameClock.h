#pragma once

#include <cstdint>

namespace radarline {

// Game time. The clock advances by scaled time; inside a fixed step it reads the time of that step.
// A time scale of 0 stops the fixed steps and the clock (the pause).
class GameClock {
public:
    // Seconds of game clock.
    double time() const { return inFixedStep_ ? fixedTime_ : frameTime_; }
    // Seconds of the current step: the fixed step (scaled) inside a fixed step, the frame's scaled time
    // inside a frame step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ * timeScale_ : frameDelta_; }
    float unscaledDeltaTime() const { return unscaledFrameDelta_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    bool inFixedStep() const { return inFixedStep_; }
    std::uint64_t fixedStepCount() const { return fixedSteps_; }
    std::uint64_t frameCount() const { return frames_; }

    // Driven by the engine loop.
    void beginFrame(float unscaledSeconds);
    // True while a fixed step is due; then advances the clock by one step.
    bool nextFixedStep();
    void endFixedSteps();
    // Starts game time again from 0, as a fresh run's clock: a battle that must play the same in any
    // run (a challenge replayed elsewhere) reads the same clock values, to the bit. The step and frame
    // counts go on, as tools count them over the whole run.
    void restartTime();

private:
    double fixedTime_ = 0;
    double frameTime_ = 0;
    double accumulator_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float frameDelta_ = 0;
    float unscaledFrameDelta_ = 0;
    bool inFixedStep_ = false;
    std::uint64_t fixedSteps_ = 0;
    std::uint64_t frames_ = 0;
};

} // namespace radarline
