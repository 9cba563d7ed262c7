#pragma once

#include "engine/platform/GameServices.h"

#include <optional>
#include <string>
#include <vector>

namespace radarline {

// One line of the leaderboard screen: "3.  Ana" and the points, and the entry it shows (none for the
// gap between the best and the ranks round the player).
struct LeaderboardRow {
    std::string name;
    std::optional<std::int64_t> score;
    std::optional<LeaderboardEntry> entry;
};

// The lines a view fills on a screen of `rows` lines: the best, and when the player stands below them,
// as many of the best as leave room for a gap ("...") and the entries round the player. The status (the
// board is loading, or could not be had) or "No scores yet" stands in the first line of an empty board.
std::vector<LeaderboardRow> leaderboardRows(const LeaderboardView& view, std::size_t rows);

} // namespace radarline
