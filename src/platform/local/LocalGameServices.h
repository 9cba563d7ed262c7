#pragma once

#include "engine/DebugLog.h"
#include "engine/platform/GameServices.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace radarline {

// Game services on this device alone: signing in takes the player's name, and each leaderboard keeps
// every player's best reported score in one small text file in the data folder, rewritten whole
// through AtomicFile. The file is read strictly: one line the client does not understand and the
// whole store is refused, reports fail and nothing is written over it, so a damaged or foreign file
// is never lost.
//
// The file: the line "radarline leaderboard 1", then one "board<TAB>player<TAB>score" line per entry.
class LocalGameServices : public GameServices {
public:
    static constexpr const char* kFileName = "Leaderboard.txt";
    // Names and boards are kept to one short line each.
    static constexpr std::size_t kMaxNameBytes = 200;
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    static constexpr std::size_t kShownEntries = 10;

    LocalGameServices(std::filesystem::path dataFolder, DebugLog& log);

    void setDebugLogging(bool on) override { debugLogging_ = on; }
    void activate() override;
    void authenticate(const std::string& playerName, std::function<void(SignInStatus)> done) override;
    void signOut() override;
    bool isSignedIn() const override { return signedIn_.has_value(); }
    void showLeaderboard(const std::string& board) override;
    void reportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override;
    std::optional<LeaderboardView> openScreen() const override;
    void closeScreen() override { shownBoard_.reset(); }

    bool isActive() const { return active_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Board = std::map<std::string, std::int64_t>;
    // Reads the store; false (with the reason logged) when it cannot be trusted.
    bool load(std::map<std::string, Board>& out) const;
    std::optional<std::string> save(const std::map<std::string, Board>& boards) const;
    void note(const std::string& line) const;

    std::filesystem::path file_;
    DebugLog* log_;
    bool debugLogging_ = false;
    bool active_ = false;
    std::optional<std::string> signedIn_;
    std::optional<std::string> shownBoard_;
};

} // namespace radarline
