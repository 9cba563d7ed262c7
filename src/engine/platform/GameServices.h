#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

enum class SignInStatus { Success, Canceled, Failed };

struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
    // The place on the board (equal scores share one); 0 where the client gives none, and the place in
    // the list is the rank.
    std::int64_t rank = 0;
};

// What a leaderboard screen shows: the board, who is signed in, and the best scores, best first.
struct LeaderboardView {
    std::string board;
    std::string signedInAs;
    std::vector<LeaderboardEntry> entries;
    // A board of many players (a server's): its title, the entries round the signed-in player's (their
    // own among them, empty when they have none), their own rank and the number of entries on it.
    std::string title;
    std::vector<LeaderboardEntry> around;
    std::int64_t ownRank = 0;
    std::int64_t total = 0;
    // The boards the screen can switch to, each a name showLeaderboard takes; empty: just this one.
    std::vector<std::string> boards;
    // Shown instead of the entries while not empty: the board is loading, or could not be had.
    std::string status;
    // The entries' runs can be watched (watchEntry).
    bool watchable = false;
    // Of a day still open only the player's own run can be watched.
    bool watchOwnOnly = false;
};

// Implemented by a backend: a game-services client for signing in, leaderboards and score reports.
// Completions may come later than the call; the game holds no account state of its own.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void setDebugLogging(bool on) = 0;
    // Makes this client the one the game talks to; called before anything else.
    virtual void activate() = 0;
    // Signs the player in; a client with its own accounts may ignore the name the game offers.
    virtual void authenticate(const std::string& playerName, std::function<void(SignInStatus)> done) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void reportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> done) = 0;

    // A client that draws no screen of its own hands the game what to show while its leaderboard screen
    // is open; one that draws its own gives nothing here.
    virtual std::optional<LeaderboardView> openScreen() const = 0;
    virtual void closeScreen() = 0;
    // Asks for the recording of an entry of the open screen's board, when it is watchable; `done` gets
    // the recording, or nothing and why. A client whose boards hold no runs answers nothing at once.
    virtual void
    watchEntry(const LeaderboardEntry& /*entry*/,
               std::function<void(std::optional<std::string> recording, std::string error)> done) {
        done(std::nullopt, "this board holds no runs to watch");
    }
};

} // namespace radarline
