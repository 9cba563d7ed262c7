#pragma once

#include "game/daily/DailyChallenge.h"
#include "game/state/GameState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace radarline {

// How a battle of the daily challenge ended: the points of the day (rounded down), and whether the
// radar was lost.
struct DailyResult {
    long long points = 0;
    bool lost = false;
};

// The daily challenge while the player is in it. The battle scene plays the challenge instead of the
// campaign's day while `challenge` is set; the campaign is put aside in `campaign` and comes back when
// the player leaves for the menu, so a challenge never touches the campaign or its save.
struct DailyChallengeRun {
    std::optional<DailyChallenge> challenge;
    // Battles of the challenge begun so far: a recorder starts afresh when this changes (a restart).
    std::uint64_t battles = 0;
    // Set when the battle ends, for the result screen.
    std::optional<DailyResult> result;
    // The run as the game submits it, once the battle has ended; empty where nothing records the run.
    std::string recording;
    std::optional<GameState> campaign;
};

} // namespace radarline
