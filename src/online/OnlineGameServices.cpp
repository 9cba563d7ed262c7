/*
 * Drives the leaderboard screen, and also passes on sign-ins, campaign scores and requests for
 * recordings. Opening a board resets the view and starts a load, which first asks the server for
 * the current day if it is not known, then fetches the top entries and, for a signed-in player,
 * those around their own. The replies fill view_ piece by piece while openScreen hands out copies
 * of it. Opening and closing both raise generation_, and a reply sent under an older number leaves
 * the view alone.
 */
#include "online/OnlineGameServices.h"

#include "game/daily/CalendarDay.h"
#include "online/JsonValue.h"
#include "online/OnlineDailyChallenges.h"

namespace radarline {

namespace {

// A name in a query: everything but letters, digits and "-._~" percent-encoded.
std::string queryEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that bytes above 127 give table positions from 0 to 15. Each byte is
        // encoded by itself: a space becomes "%20", and an e with an acute accent in UTF-8 becomes
        // "%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

} // namespace

std::string isoWeekOf(long long day) {
    // 1970-01-01 was a Thursday; Monday is 0. A week belongs to the year its Thursday falls in.
    const long long weekday = ((day + 3) % 7 + 7) % 7;
    // Day 365 is Friday 1971-01-01: weekday is 4, thursday is 364, which is 1970-12-31, and 364 /
    // 7 + 1 gives "1970-W53". The second modulo above keeps weekday from 0 to 6 for days before
    // 1970 as well.
    const long long thursday = day - weekday + 3;
    const auto date = CalendarDay::fromNumber(thursday);
    if (!date) {
        return {};
    }
    const auto januaryFirst = CalendarDay::fromDate(std::to_string(date->year) + "-01-01");
    const long long week = (thursday - januaryFirst->number) / 7 + 1;
    return std::to_string(date->year) + "-W" + (week < 10 ? "0" : "") + std::to_string(week);
}

// Takes all or nothing: one entry lacking rank, player or points refuses the whole board, while an
// empty list is a valid board. `total` may be null, and is written only on success.
std::optional<std::vector<LeaderboardEntry>> boardEntriesFromJson(const std::string& body,
                                                                  std::int64_t* total) {
    const auto json = JsonValue::parse(body);
    const JsonValue* entries = json ? json->member("entries") : nullptr;
    if (entries == nullptr || entries->kind() != JsonValue::Kind::Array) {
        return std::nullopt;
    }
    std::vector<LeaderboardEntry> out;
    for (const JsonValue& item : entries->items()) {
        const auto rank = item.wholeAt("rank");
        const auto player = item.stringAt("player");
        const auto points = item.wholeAt("points");
        if (!rank || !player || !points) {
            return std::nullopt;
        }
        out.push_back({*player, *points, *rank});
    }
    // Without a total from the server, the number of entries received stands in.
    if (total != nullptr) {
        *total = json->wholeAt("total").value_or(static_cast<long long>(out.size()));
    }
    return out;
}

// Reduces the account's answer to success or failure; the reason is dropped here. `done` may be
// empty.
void OnlineGameServices::authenticate(const std::string& playerName, std::function<void(SignInStatus)> done) {
    account_->signIn(playerName, [done = std::move(done)](bool ok, std::string /*trouble*/) {
        if (done) {
            done(ok ? SignInStatus::Success : SignInStatus::Failed);
        }
    });
}

// Sends to the campaign board whatever board is named. Without a sign-in nothing is sent and the
// report fails at once, as no sign-in is started from here.
void OnlineGameServices::reportScore(std::int64_t score, const std::string& /*board*/,
                                     std::function<void(bool)> done) {
    if (!account_->signedIn()) {
        if (done) {
            done(false);
        }
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.path = "/v1/boards/campaign/scores";
    request.contentType = "application/json";
    request.body = "{\"points\":" + std::to_string(score) + "}";
    request.bearerToken = account_->token();
    account_->transport().send(std::move(request), [this, done = std::move(done)](HttpAnswer answer) {
        const bool ok = answer.status == 200;
        if (!ok) {
            account_->log().write("online: score report: " +
                                  (answer.error.empty() ? answerTrouble(answer) : answer.error));
        }
        if (done) {
            done(ok);
        }
    });
}

// An unknown board name opens the daily board. The view is replaced whole, so no entries of the
// previous board show while the new one loads.
void OnlineGameServices::showLeaderboard(const std::string& board) {
    const bool known = board == kDaily || board == kYesterday || board == kWeekly || board == kCampaign;
    shown_ = known ? board : std::string(kDaily);
    view_ = LeaderboardView{};
    view_.board = *shown_;
    view_.boards = {kDaily, kYesterday, kWeekly, kCampaign};
    view_.status = "Loading the board...";
    // Raised before loading, so replies still due for the board shown before are ignored.
    load(++generation_);
}

// Needs a board shown and, except for the campaign, a known day; load() calls it only once both
// are there. With day 20000, yesterday's board is "daily/19999".
std::string OnlineGameServices::boardPath() const {
    if (*shown_ == kCampaign) {
        return kCampaign;
    }
    return *shown_ == kWeekly ? "weekly/" + isoWeekOf(*day_) : "daily/" + std::to_string(boardDay());
}

long long OnlineGameServices::boardDay() const {
    return *shown_ == kYesterday ? *day_ - 1 : *day_;
}

// Writes the status line only if the screen the request was made for is still the current one; an
// outdated failure is not even logged.
void OnlineGameServices::fail(std::uint64_t generation, const HttpAnswer& answer) {
    if (generation != generation_) {
        return;
    }
    if (!answer.error.empty()) {
        account_->log().write("online: board: " + answer.error);
    }
    view_.status = answerTrouble(answer);
}

void OnlineGameServices::load(std::uint64_t generation) {
    view_.signedInAs = account_->signedIn() ? account_->name() : std::string{};
    // The server's day, not the device's clock, decides which boards are meant. This branch ends
    // the call, and the reply starts load() again with day_ set, so it is not entered a second
    // time for that screen.
    if (!day_) {
        HttpRequest today;
        today.path = "/v1/daily";
        account_->transport().send(std::move(today), [this, generation](HttpAnswer answer) {
            const auto challenge = answer.status == 200 ? challengeFromJson(answer.body) : std::nullopt;
            if (!challenge) {
                // A 200 whose body cannot be read is passed on as a blank answer in place of the
                // server's own.
                fail(generation, answer.status == 200 ? HttpAnswer{} : answer);
                return;
            }
            // Stored before the generation check: the day is just as useful to a board opened
            // later, even if this screen has gone.
            day_ = challenge->day;
            date_ = challenge->date;
            if (generation == generation_) {
                load(generation);
            }
        });
        return;
    }
    // Built only now because the week and the dates depend on day_. A day that CalendarDay cannot
    // turn into a date leaves just the word DAILY.
    view_.title = *shown_ == kCampaign    ? "CAMPAIGN"
                  : *shown_ == kWeekly    ? "WEEK " + isoWeekOf(*day_)
                  : *shown_ == kYesterday ? "DAILY " + (CalendarDay::fromNumber(*day_ - 1)
                                                            ? CalendarDay::fromNumber(*day_ - 1)->date()
                                                            : std::string{})
                                          : "DAILY " + date_;
    view_.watchable = *shown_ == kDaily || *shown_ == kYesterday;
    // The server shows a day's runs to all once it is over; before that, each its own player's.
    view_.watchOwnOnly = *shown_ == kDaily;
    // The top list and the player's surroundings are separate requests, and each handler fills its
    // own fields, so neither relies on the other having come first.
    HttpRequest top;
    top.path = "/v1/boards/" + boardPath() + "?limit=" + std::to_string(kTop);
    account_->transport().send(std::move(top), [this, generation](HttpAnswer answer) {
        if (generation != generation_) {
            return;
        }
        std::int64_t total = 0;
        // A refused status and an unreadable body both leave `entries` empty and end in fail(),
        // which replaces the loading text.
        auto entries = answer.status == 200 ? boardEntriesFromJson(answer.body, &total) : std::nullopt;
        if (!entries) {
            fail(generation, answer);
            return;
        }
        view_.entries = std::move(*entries);
        view_.total = total;
        // An empty status marks the board as loaded.
        view_.status.clear();
    });
    if (!account_->signedIn()) {
        return;
    }
    HttpRequest around;
    around.path = "/v1/boards/" + boardPath() + "?around=" + queryEncoded(account_->name()) +
                  "&k=" + std::to_string(kAround);
    // Kept by value, so the reply is matched against the name that was asked for, even if the
    // account signs in under another meanwhile.
    const std::string name = account_->name();
    account_->transport().send(std::move(around), [this, generation, name](HttpAnswer answer) {
        if (generation != generation_) {
            return;
        }
        // 404: the player has no entry on this board yet.
        auto entries = answer.status == 200 ? boardEntriesFromJson(answer.body, nullptr) : std::nullopt;
        // Stays silent: the top list is complete without this part, so its absence is not shown as
        // trouble.
        if (!entries) {
            return;
        }
        view_.around = std::move(*entries);
        for (const LeaderboardEntry& entry : view_.around) {
            if (entry.player == name) {
                // Set only when the player is among the entries returned; otherwise it keeps the
                // value from the fresh view.
                view_.ownRank = entry.rank;
            }
        }
    });
}

std::optional<LeaderboardView> OnlineGameServices::openScreen() const {
    if (!shown_) {
        return std::nullopt;
    }
    return view_;
}

// Emptying shown_ closes the screen; raising the number stops replies still under way from
// touching the view.
void OnlineGameServices::closeScreen() {
    shown_.reset();
    ++generation_;
}

void OnlineGameServices::watchEntry(const LeaderboardEntry& entry,
                                    std::function<void(std::optional<std::string>, std::string)> done) {
    // Weekly and campaign boards have no single day to build the path from, and until the first
    // load has learned the day there is none either. shown_ is tested first because the
    // comparisons read through it.
    if (!shown_ || (*shown_ != kDaily && *shown_ != kYesterday) || !day_) {
        done(std::nullopt, "Only the daily board's runs can be watched.");
        return;
    }
    HttpRequest request;
    // The player's name is encoded because it forms one segment of the path.
    request.path =
        "/v1/daily/" + std::to_string(boardDay()) + "/runs/" + queryEncoded(entry.player) + "/recording";
    // A day still open shows its runs to their own player only: the token says who asks.
    request.bearerToken = account_->token();
    account_->transport().send(std::move(request), [done = std::move(done)](HttpAnswer answer) {
        // The body is the recording itself and goes to the caller unparsed.
        if (answer.status == 200) {
            done(answer.body, {});
        } else if (answer.status == 403) {
            done(std::nullopt, "Today's runs can be watched once the day is over.");
        } else {
            done(std::nullopt, answerTrouble(answer));
        }
    });
}

} // namespace radarline
