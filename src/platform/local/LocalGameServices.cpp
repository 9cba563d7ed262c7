/*
 * Keeps leaderboards in one local text file, with the session state (activation, signed-in name,
 * board on show) only in memory. Nothing about scores is cached: each report loads the whole
 * store, changes one entry and saves the whole store again, and the screen loads it anew each time
 * it is asked for. Activation has to come before signing in, and both before a score is accepted.
 * A store that fails to load stops a report before anything is written.
 */
#include "platform/local/LocalGameServices.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileRead.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace radarline {

namespace {

// Load compares the whole first line with this and save writes it first, so changing it makes
// every existing store refused.
constexpr std::string_view kHeader = "radarline leaderboard 1";

// A name or board fits on its line: not empty, not too long, no tab, line break or NUL.
bool fitsOnALine(std::string_view text) {
    // The length of 4 is given because a view built from the bare literal would end at the NUL and
    // not look for it.
    return !text.empty() && text.size() <= LocalGameServices::kMaxNameBytes &&
           text.find_first_of(std::string_view("\t\r\n\0", 4)) == std::string_view::npos;
}

} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, DebugLog& log)
    : file_(std::move(dataFolder) / kFileName), log_(&log) {}

// Only for routine messages, dropped unless debug logging is on. A refused store or a failed write
// goes straight to the log instead.
void LocalGameServices::note(const std::string& line) const {
    if (debugLogging_) {
        log_->write("game services: " + line);
    }
}

void LocalGameServices::activate() {
    active_ = true;
    note("active, scores in " + file_.string());
}

// A refused sign-in leaves an earlier one in place. The callback runs before this returns, with
// the new name already set.
void LocalGameServices::authenticate(const std::string& playerName, std::function<void(SignInStatus)> done) {
    const bool ok = active_ && fitsOnALine(playerName);
    if (ok) {
        signedIn_ = playerName;
        note("signed in as " + playerName);
    } else {
        note(active_ ? "cannot sign in under that name" : "sign-in before activation");
    }
    // The callback is optional, and calling an empty std::function would throw.
    if (done) {
        done(ok ? SignInStatus::Success : SignInStatus::Failed);
    }
}

// Stored scores and the board on show are left as they are.
void LocalGameServices::signOut() {
    if (signedIn_) {
        note("signed out " + *signedIn_);
    }
    signedIn_.reset();
}

// Only remembers the board; openScreen does the reading. An unfit name leaves the earlier board on
// show.
void LocalGameServices::showLeaderboard(const std::string& board) {
    if (active_ && fitsOnALine(board)) {
        shownBoard_ = board;
    }
}

// A missing file counts as an empty store, so the first report can create it. On false, `out` is
// empty too, never half filled.
bool LocalGameServices::load(std::map<std::string, Board>& out) const {
    out.clear();
    const FileRead read = FileRead::prefix(file_, kMaxFileBytes);
    if (read.status == FileRead::Status::Missing) {
        return true;
    }
    auto refuse = [&](const std::string& why) {
        log_->write("leaderboard store " + file_.string() + " refused: " + why);
        out.clear();
        return false;
    };
    if (read.status == FileRead::Status::Failed) {
        return refuse(read.error);
    }
    if (read.truncated) {
        return refuse("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        // Save ends each line with a line break, so a last line without one is taken as cut short,
        // even if it would parse.
        if (end == std::string_view::npos) {
            return refuse("line " + std::to_string(lineNumber + 1) + " has no end");
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kHeader) {
                return refuse("not a leaderboard store");
            }
            continue;
        }
        const std::size_t tab1 = line.find('\t');
        // Without a first tab the search is skipped, since npos + 1 would wrap round to 0 and
        // search from the start.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) {
            return refuse("line " + std::to_string(lineNumber) + " is not board, player and score");
        }
        const std::string_view board = line.substr(0, tab1);
        const std::string_view player = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string_view number = line.substr(tab2 + 1);
        std::int64_t score = 0;
        // The whole field has to be the number: "12x" stops at the x, and a third tab stops it
        // likewise. A value too large for 64 bits sets `ec`.
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), score);
        if (!fitsOnALine(board) || !fitsOnALine(player) || number.empty() || ec != std::errc{} ||
            ptr != number.data() + number.size()) {
            return refuse("line " + std::to_string(lineNumber) + " is not board, player and score");
        }
        // The emplace does not overwrite, so a second line for the same player on a board is
        // noticed here.
        if (!out[std::string(board)].emplace(std::string(player), score).second) {
            return refuse("line " + std::to_string(lineNumber) + " repeats a player");
        }
    }
    // A file of no bytes never enters the loop. One with just the header passes, as a store
    // without scores.
    if (lineNumber == 0) {
        return refuse("empty");
    }
    return true;
}

std::optional<std::string> LocalGameServices::save(const std::map<std::string, Board>& boards) const {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [board, entries] : boards) {
        for (const auto& [player, score] : entries) {
            text.append(board)
                .append("\t")
                .append(player)
                .append("\t")
                .append(std::to_string(score))
                .append("\n");
        }
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return AtomicFile::write(file_, std::span<const std::uint8_t>(bytes, text.size()));
}

// The callback gets true once the store is written, even when the score was lower than the best,
// and false on every other path.
void LocalGameServices::reportScore(std::int64_t score, const std::string& board,
                                    std::function<void(bool)> done) {
    auto finish = [&](bool ok) {
        if (done) {
            done(ok);
        }
    };
    if (!active_ || !signedIn_ || !fitsOnALine(board)) {
        finish(false);
        return;
    }
    std::map<std::string, Board> boards;
    if (!load(boards)) {
        finish(false);
        return;
    }
    // Each player keeps their best: a lower score is taken, and changes nothing.
    std::int64_t& best = boards[board].try_emplace(*signedIn_, score).first->second;
    // `best` refers into `boards`, so save sees the change. With 500 stored, a report of 300
    // leaves 500 and a report of 700 makes it 700.
    best = std::max(best, score);
    if (auto error = save(boards)) {
        log_->write("leaderboard store not written: " + *error);
        finish(false);
        return;
    }
    note("reported " + std::to_string(score) + " for " + *signedIn_ + " on " + board);
    finish(true);
}

// Nothing when no board is on show. A store that cannot be loaded still gives a view, with no
// entries.
std::optional<LeaderboardView> LocalGameServices::openScreen() const {
    if (!shownBoard_) {
        return std::nullopt;
    }
    LeaderboardView view;
    view.board = *shownBoard_;
    view.signedInAs = signedIn_.value_or("");
    std::map<std::string, Board> boards;
    if (load(boards)) {
        for (const auto& [player, score] : boards[*shownBoard_]) {
            view.entries.push_back({player, score});
        }
    }
    // The map hands players over in name order and a stable sort keeps it, so equal scores are
    // listed by name.
    std::stable_sort(view.entries.begin(), view.entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    // Cut only after sorting, so that the highest scores are the ones kept.
    if (view.entries.size() > kShownEntries) {
        view.entries.resize(kShownEntries);
    }
    return view;
}

} // namespace radarline
