/*
 * Mirrors the game-services client's leaderboard onto the scene's labels and buttons. Each update
 * asks the client for its open view and redraws from it, so no board is kept here between calls.
 * showBoard and watch ask for the view again and check their index against it. watch and its
 * callbacks leave their progress or error in watchTrouble_, which update shows in place of the
 * sign-in line.
 */
#include "game/menus/LeaderboardScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"
#include "game/menus/LeaderboardRows.h"

#include <algorithm>
#include <cctype>

namespace radarline {

namespace {

// Lengths must match too: "Ann" equals "ANN" but not "Anna". The casts matter because tolower is
// undefined for negative char values.
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A board's entry offers WATCH when the board's runs can be watched: all of a day that is over, and
// only the player's own of a day still open (the server would refuse the others).
bool canWatch(const LeaderboardView& view, const LeaderboardEntry& entry) {
    // Without the signedInAs check, an entry with an empty name would count as the player's own
    // while nobody is signed in.
    return view.watchable &&
           (!view.watchOwnOnly || (!view.signedInAs.empty() && sameName(entry.player, view.signedInAs)));
}

} // namespace

void LeaderboardScreen::fields(FieldWalk& visit) {
    visit("canvas", canvas);
    visit("txtSignedIn", txtSignedIn);
    // Lists of references dump as their lengths.
    visit("txtNames", txtNames);
    visit("txtScores", txtScores);
    visit.notDumped(txtTitle);
    visit.notDumped(boardButtons);
    visit.notDumped(watchButtons);
}

void LeaderboardScreen::update() {
    const auto view = services_ != nullptr ? services_->openScreen() : std::nullopt;
    if (canvas != nullptr) {
        canvas->setActive(view.has_value());
    }
    if (!view) {
        return;
    }
    if (txtTitle != nullptr) {
        txtTitle->text = view->title.empty() ? "LEADERBOARD" : view->title;
    }
    if (txtSignedIn != nullptr) {
        // For Ann at rank 7 of 120 this reads "Signed in as Ann  -  rank 7 of 120"; a rank of 0
        // leaves the second half out.
        std::string line = view->signedInAs.empty() ? "Not signed in" : "Signed in as " + view->signedInAs;
        if (!view->signedInAs.empty() && view->ownRank > 0) {
            line += "  -  rank " + std::to_string(view->ownRank) + " of " + std::to_string(view->total);
        }
        txtSignedIn->text = watchTrouble_.empty() ? line : watchTrouble_;
    }
    // A line needs both a name and a score label, so the shorter list sets the limit: 10 names and
    // 8 scores give 8 lines.
    const std::vector<LeaderboardRow> rows =
        leaderboardRows(*view, std::min(txtNames.size(), txtScores.size()));
    for (std::size_t i = 0; i < txtNames.size() && i < txtScores.size(); ++i) {
        // Lines past the last row are blanked, or a longer board shown before would leave its
        // names behind.
        const LeaderboardRow* row = i < rows.size() ? &rows[i] : nullptr;
        txtNames[i]->text = row != nullptr ? row->name : "";
        txtScores[i]->text = row != nullptr && row->score
                                 ? formatN0(static_cast<double>(*row->score), engine().numbers())
                                 : "";
        if (i < watchButtons.size() && watchButtons[i] != nullptr) {
            watchButtons[i]->setActive(onWatch && row != nullptr && row->entry.has_value() &&
                                       canWatch(*view, *row->entry));
        }
    }
    // A single board needs no switch. With 3 boards and 5 buttons, the first 3 show.
    for (std::size_t i = 0; i < boardButtons.size(); ++i) {
        if (boardButtons[i] != nullptr) {
            boardButtons[i]->setActive(view->boards.size() > 1 && i < view->boards.size());
        }
    }
}

void LeaderboardScreen::showBoard(std::size_t index) {
    const auto view = services_ != nullptr ? services_->openScreen() : std::nullopt;
    if (view && index < view->boards.size()) {
        watchTrouble_.clear();
        services_->showLeaderboard(view->boards[index]);
    }
}

void LeaderboardScreen::watch(std::size_t row) {
    const auto view = services_ != nullptr ? services_->openScreen() : std::nullopt;
    if (!view || !onWatch) {
        return;
    }
    // Built with the same limit as in update, so that `row` counts the lines as they are drawn.
    const std::vector<LeaderboardRow> rows =
        leaderboardRows(*view, std::min(txtNames.size(), txtScores.size()));
    if (row >= rows.size() || !rows[row].entry || !canWatch(*view, *rows[row].entry)) {
        return;
    }
    const std::string player = rows[row].entry->player;
    // Set before the request goes out, so that an answer coming at once is not overwritten by this
    // line.
    watchTrouble_ = "Fetching the run of " + player + "...";
    // The screen may be gone (the menu left) by the time the answers come.
    std::weak_ptr<int> alive = alive_;
    auto failed = [this, alive](std::string error) {
        if (!alive.expired()) {
            watchTrouble_ = std::move(error);
        }
    };
    services_->watchEntry(*rows[row].entry, [this, alive, player, failed](
                                                std::optional<std::string> recording, std::string error) {
        if (alive.expired()) {
            return;
        }
        if (!recording) {
            failed(std::move(error));
            return;
        }
        // Cleared before onWatch, which may call `failed` straight away; clearing afterwards would
        // wipe its reason.
        watchTrouble_.clear();
        onWatch(player, *recording, failed);
    });
}

// Asks the client rather than keeping a flag; NewGame::update uses it to decide what a back press
// closes.
bool LeaderboardScreen::isOpen() const {
    return services_ != nullptr && services_->openScreen().has_value();
}

void LeaderboardScreen::Close() {
    if (services_ != nullptr) {
        services_->closeScreen();
    }
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
}

} // namespace radarline
