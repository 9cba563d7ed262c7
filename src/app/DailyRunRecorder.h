#pragma once

#include "engine/script/InputRecorder.h"

#include <cstdint>
#include <optional>
#include <set>

namespace radarline {

class Engine;
struct GameContext;

// Records each battle of the daily challenge played from the menu (in a window, a page, or headless),
// as the game submits it:
// the header (version, day, the points the player saw, screen, trackball speed), then what the player
// did (touches, back, focus, axes, and what waits in the UI queue: a script's presses), frame by frame
// from the battle's first frame, with each frame's length. When the battle ends
// the recording is handed to the game (the result screen sends it). A restarted battle is recorded
// afresh: the proof replays the battle that ended.
class DailyRunRecorder {
public:
    explicit DailyRunRecorder(GameContext& game) : game_(&game) {}

    // Before each frame runs, with the input the backend gave it.
    void beforeFrame(Engine& engine);
    // After each frame, with the length it was run with; nothing when no frame ran.
    void afterFrame(Engine& engine, float seconds);

private:
    GameContext* game_;
    std::uint64_t battles_ = 0;
    std::optional<InputRecorder> recorder_;
    std::int64_t frame_ = 0;
    // Fingers that went down in the battle: one already down when it began has no start to replay.
    std::set<int> fingers_;
    // A frame the backend ran after beforeFrame (a minimised window runs none).
    bool framePending_ = false;
    // The screen of the battle's first frame: the proof replays on one screen, so a window resized
    // during the battle makes a run it cannot follow.
    int width_ = 0;
    int height_ = 0;
};

} // namespace radarline
