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
};

// What a leaderboard screen shows: the board, who is signed in, and the best scores, best first.
struct LeaderboardView {
    std::string board;
    std::string signedInAs;
    std::vector<LeaderboardEntry> entries;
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
};

} // namespace radarline
