#include "game/menus/LeaderboardScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"
#include "game/menus/LeaderboardRows.h"

namespace radarline {

void LeaderboardScreen::visitReferences(ReferenceVisitor& visit) {
    visit.all(canvas, txtTitle, txtSignedIn);
    for (SceneObject*& button : boardButtons) {
        visit(button);
    }
    for (TextLabel*& label : txtNames) {
        visit(label);
    }
    for (TextLabel*& label : txtScores) {
        visit(label);
    }
}

void LeaderboardScreen::visitFields(FieldVisitor& visit) const {
    visit("canvas", canvas);
    visit("txtSignedIn", txtSignedIn);
    visit("txtNames", static_cast<long long>(txtNames.size()));
    visit("txtScores", static_cast<long long>(txtScores.size()));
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
        std::string line = view->signedInAs.empty() ? "Not signed in" : "Signed in as " + view->signedInAs;
        if (!view->signedInAs.empty() && view->ownRank > 0) {
            line += "  -  rank " + std::to_string(view->ownRank) + " of " + std::to_string(view->total);
        }
        txtSignedIn->text = line;
    }
    const std::vector<LeaderboardRow> rows =
        leaderboardRows(*view, std::min(txtNames.size(), txtScores.size()));
    for (std::size_t i = 0; i < txtNames.size() && i < txtScores.size(); ++i) {
        const LeaderboardRow* row = i < rows.size() ? &rows[i] : nullptr;
        txtNames[i]->text = row != nullptr ? row->name : "";
        txtScores[i]->text = row != nullptr && row->score
                                 ? formatN0(static_cast<double>(*row->score), engine().numbers())
                                 : "";
    }
    for (std::size_t i = 0; i < boardButtons.size(); ++i) {
        if (boardButtons[i] != nullptr) {
            boardButtons[i]->setActive(view->boards.size() > 1 && i < view->boards.size());
        }
    }
}

void LeaderboardScreen::showBoard(std::size_t index) {
    const auto view = services_ != nullptr ? services_->openScreen() : std::nullopt;
    if (view && index < view->boards.size()) {
        services_->showLeaderboard(view->boards[index]);
    }
}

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
