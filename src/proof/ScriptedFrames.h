#pragma once

#include "engine/script/InputScript.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace radarline {

class Engine;
struct DrawList;
class PlayedScript;

// The frame loop of a run with no window: one frame after another, each of the script's length for
// it or else the run's frame time, the script's events applied before each frame's fixed steps. The
// headless command line and the proof of a submitted run both play through it, so that a run the
// game recorded and the server's replay of it meet the same frames.
class ScriptedFrames {
public:
    enum class End {
        // The asked number of fixed steps ran.
        Steps,
        // Paused with no event left in the script: no step could come again, whatever fingers are down.
        PausedAndScriptEnded,
        // The game asked to quit (back from the main menu).
        Quit,
        // The caller's check said so after a frame.
        Stopped,
        // More frames than the caller allowed.
        FrameLimit,
    };

    ScriptedFrames(Engine& engine, InputScript* script, float frameSeconds)
        : engine_(engine), script_(script), frameSeconds_(frameSeconds) {}

    // Writes each frame as played into `played` (none: nothing is written).
    void recordInto(PlayedScript* played) { played_ = played; }
    // Draws each frame into `draw` (none: nothing is drawn, as in a proof).
    void drawInto(DrawList* draw) { draw_ = draw; }
    // Called before each frame runs, once the script's events are in, and after it with its length.
    std::function<void()> beforeEachFrame;
    std::function<void(float seconds)> afterEachFrame;

    // Runs frames until `steps` fixed steps have run, `stop` (asked after each frame) says so, or
    // `maxFrames` frames have run.
    End run(std::uint64_t steps, const std::function<bool()>& stop = {},
            std::optional<std::int64_t> maxFrames = std::nullopt);

    std::int64_t frames() const { return frame_; }

private:
    Engine& engine_;
    InputScript* script_;
    float frameSeconds_;
    PlayedScript* played_ = nullptr;
    DrawList* draw_ = nullptr;
    std::int64_t frame_ = 0;
};

} // namespace radarline
