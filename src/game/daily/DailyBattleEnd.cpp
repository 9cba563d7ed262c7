#include "game/daily/DailyBattleEnd.h"

#include "engine/core/Engine.h"
#include "game/daily/DailyBattleParts.h"
#include "game/names/SceneNames.h"

#include <cmath>
#include <limits>

namespace radarline {

namespace {

// The day's points as a board keeps them: whole points, rounded down, held inside the range a board
// can store (a float past it, or not a number, would make the conversion undefined).
long long wholePoints(float points) {
    const double down = std::floor(static_cast<double>(points));
    if (!(down == down)) {
        return 0;
    }
    constexpr double kLimit = 9.0e18;
    if (down >= kLimit) {
        return static_cast<long long>(kLimit);
    }
    if (down <= -kLimit) {
        return -static_cast<long long>(kLimit);
    }
    return static_cast<long long>(down);
}

} // namespace

void DailyBattleEnd::fields(FieldWalk& visit) {
    visit("day", [this] { return run_->challenge ? run_->challenge->day : 0; });
    visit("finished", [this] { return run_->result.has_value(); });
}

void DailyBattleEnd::update() {
    // The battle asks for the table once the day is over, in the fixed step where the timer ran out or
    // two seconds after the radar fell; the frame's later steps still count, so the points are taken
    // now, after them, and the table is never built.
    const auto& pending = engine().pendingLoad();
    if (run_->result || !pending || *pending != scene_names::kTable) {
        return;
    }
    run_->result = DailyResult{wholePoints(state_->LevelPoints), state_->GameOver};
    engine().loadScene(scene_names::kDailyResult);
}

} // namespace radarline
