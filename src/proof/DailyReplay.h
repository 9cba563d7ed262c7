#pragma once

#include "engine/DebugLog.h"
#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/daily/DailyChallenge.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <string>

namespace radarline {

// A battle of the daily challenge with no window, no sound device and no files: the engine with the
// battle scene alone, started from the challenge's fixed start on a screen of the given size, at the
// given trackball speed. Any other scene the battle asks for is an empty one, so a run that leaves
// the battle (for the menu) shows as having left it, and nothing of the menu's or the table's (their
// saves) ever runs.
class DailyReplay {
public:
    DailyReplay(const DailyChallenge& challenge, int width, int height, int trackballPercent);
    DailyReplay(const DailyReplay&) = delete;
    DailyReplay& operator=(const DailyReplay&) = delete;

    Engine& engine() { return engine_; }
    GameContext& game() { return game_; }
    const GameContext& game() const { return game_; }
    // The battle is still on: no result yet, and no other scene.
    bool inBattle() const;

private:
    DebugLog log_;
    HeadlessAudio audio_;
    LoggingUrlOpener urls_;
    GameContext game_;
    Engine engine_;
};

} // namespace radarline
