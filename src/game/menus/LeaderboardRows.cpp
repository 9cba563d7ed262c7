/*
 * Turns a leaderboard view into at most `rows` lines of text. A status or an empty board gives a
 * single line; otherwise the best entries come first, followed by a gap and the player's
 * surroundings when these are not already among the best and there is room.
 */
#include "game/menus/LeaderboardRows.h"

#include <algorithm>

namespace radarline {

namespace {

LeaderboardRow rowOf(const LeaderboardEntry& entry, std::size_t place) {
    // A rank of 0 counts as not given, and the place in the list stands in: place 0 becomes "1.".
    const std::int64_t rank = entry.rank != 0 ? entry.rank : static_cast<std::int64_t>(place + 1);
    return {std::to_string(rank) + ".  " + entry.player, entry.score, entry};
}

} // namespace

std::vector<LeaderboardRow> leaderboardRows(const LeaderboardView& view, std::size_t rows) {
    std::vector<LeaderboardRow> out;
    if (rows == 0) {
        return out;
    }
    // A status takes precedence even when the view also holds entries.
    if (!view.status.empty()) {
        out.push_back({view.status, std::nullopt, std::nullopt});
        return out;
    }
    if (view.entries.empty()) {
        out.push_back({"No scores yet", std::nullopt, std::nullopt});
        return out;
    }
    // The player's entries that the best already show need no second line.
    std::vector<LeaderboardEntry> below;
    const std::size_t bestShown = std::min(view.entries.size(), rows);
    for (const LeaderboardEntry& entry : view.around) {
        const bool shown =
            std::any_of(view.entries.begin(), view.entries.begin() + static_cast<long>(bestShown),
                        [&](const LeaderboardEntry& e) { return e.player == entry.player; });
        if (!shown) {
            below.push_back(entry);
        }
    }
    // The split needs a line for at least one best entry and one for the gap; without them only
    // the best are listed.
    if (below.empty() || rows < below.size() + 2) {
        for (std::size_t i = 0; i < bestShown; ++i) {
            out.push_back(rowOf(view.entries[i], i));
        }
        return out;
    }
    // The check above keeps this from going below 1: 10 rows with 3 entries below leave 10 - 3 - 1
    // = 6 for the best.
    const std::size_t best = std::min(view.entries.size(), rows - below.size() - 1);
    for (std::size_t i = 0; i < best; ++i) {
        out.push_back(rowOf(view.entries[i], i));
    }
    out.push_back({"...", std::nullopt, std::nullopt});
    for (const LeaderboardEntry& entry : below) {
        out.push_back(rowOf(entry, 0));
    }
    return out;
}

} // namespace radarline
