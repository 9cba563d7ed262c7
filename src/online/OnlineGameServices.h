#pragma once

#include "engine/platform/GameServices.h"
#include "online/OnlineAccount.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

// The ISO week of a day (days since 1970-01-01) as the server's weekly boards name it: "2027-W01".
std::string isoWeekOf(long long day);
// A board answer's entries ({"entries":[{"rank","player","points"}],"total"}); nothing for another shape.
std::optional<std::vector<LeaderboardEntry>> boardEntriesFromJson(const std::string& body,
                                                                  std::int64_t* total);

// The leaderboard buttons on the game's server: SIGN IN signs in with the player's name and secret,
// SEND SCORE reports the campaign's points to the campaign board, and SCORES shows the server's
// boards (today's daily, this week's, the campaign's): the best, the ranks round the player and their
// own. The boards arrive while the screen is open; until then it says so.
class OnlineGameServices : public GameServices {
public:
    static constexpr int kTop = 10;
    static constexpr int kAround = 2;
    static constexpr const char* kDaily = "daily";
    // Yesterday's daily board: a day over, whose runs everyone may watch.
    static constexpr const char* kYesterday = "yesterday";
    static constexpr const char* kWeekly = "weekly";
    static constexpr const char* kCampaign = "campaign";

    explicit OnlineGameServices(OnlineAccount& account) : account_(&account) {}

    void setDebugLogging(bool /*on*/) override {}
    void activate() override {}
    void authenticate(const std::string& playerName, std::function<void(SignInStatus)> done) override;
    void signOut() override { account_->signOut(); }
    bool isSignedIn() const override { return account_->signedIn(); }
    // Opens the screen on `board` ("daily", "yesterday", "weekly" or "campaign"; any other name opens
    // the daily).
    void showLeaderboard(const std::string& board) override;
    void reportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override;
    std::optional<LeaderboardView> openScreen() const override;
    void closeScreen() override;
    void watchEntry(const LeaderboardEntry& entry,
                    std::function<void(std::optional<std::string>, std::string)> done) override;

    // The day the daily board shows (known once the server has said what today is).
    std::optional<long long> shownDay() const { return day_; }

private:
    // The day the daily board shown is of: today's, or yesterday's.
    long long boardDay() const;
    void load(std::uint64_t generation);
    std::string boardPath() const;
    void fail(std::uint64_t generation, const HttpAnswer& answer);

    OnlineAccount* account_;
    std::optional<std::string> shown_;
    LeaderboardView view_;
    std::optional<long long> day_;
    std::string date_;
    // Counts the boards opened: answers for one no longer shown are dropped.
    std::uint64_t generation_ = 0;
};

} // namespace radarline
