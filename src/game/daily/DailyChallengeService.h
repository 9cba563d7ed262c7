#pragma once

#include "game/daily/DailyChallenge.h"

#include <functional>
#include <optional>
#include <string>

namespace radarline {

// What became of a challenge run handed in: ranked on a board (online), or only kept on this device.
struct DailySubmission {
    // The board took the run: `points` are the board's (its own replay's), `rank` the player's place.
    bool ranked = false;
    long long points = 0;
    long long rank = 0;
    // False when the board already had this player's run of the day (the first one counts).
    bool counted = true;
    // What to tell the player: why the run was not ranked or was refused.
    std::string message;
};

// Where the daily challenge comes from and where its runs go. Offline the game derives the day's
// challenge itself and ranks nothing; an online client asks the server (GET /v1/daily) and hands the
// recording in (POST /v1/daily/{day}/runs), which proves it by its own replay. Completions may come
// later than the call, on the game thread.
class DailyChallengeService {
public:
    virtual ~DailyChallengeService() = default;

    // Today's challenge, or why there is none (the server cannot be reached).
    virtual void today(std::function<void(std::optional<DailyChallenge>, std::string error)> done) = 0;
    // Hands in a finished run: the recording as the game writes it, and the points the player saw.
    virtual void submit(const DailyChallenge& challenge, const std::string& recording, long long points,
                        std::function<void(DailySubmission)> done) = 0;
};

} // namespace radarline
