/*
 * Copies the services' open screen onto the labels at every update. Nothing is remembered between
 * updates: whether the canvas shows follows from openScreen alone, and missing services count as a
 * closed screen.
 */
#include "game/menus/LeaderboardScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"

namespace radarline {

// The loops take each stored pointer by reference, so the visitor gets the list's own element and
// not a copy.
void LeaderboardScreen::visitReferences(ReferenceVisitor& visit) {
    visit.all(canvas, txtSignedIn);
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
    if (txtSignedIn != nullptr) {
        txtSignedIn->text = view->signedInAs.empty() ? "Not signed in" : "Signed in as " + view->signedInAs;
    }
    // Rows past the last entry are blanked, or a shorter list would leave old names standing.
    // Entries beyond the number of rows are not shown.
    for (std::size_t i = 0; i < txtNames.size() && i < txtScores.size(); ++i) {
        const bool filled = i < view->entries.size();
        txtNames[i]->text = filled ? std::to_string(i + 1) + ".  " + view->entries[i].player : "";
        txtScores[i]->text =
            filled ? formatN0(static_cast<double>(view->entries[i].score), engine().numbers()) : "";
    }
    // Has to follow the loop, which has just blanked the first row.
    if (view->entries.empty() && !txtNames.empty()) {
        txtNames[0]->text = "No scores yet";
    }
}

bool LeaderboardScreen::isOpen() const {
    return services_ != nullptr && services_->openScreen().has_value();
}

void LeaderboardScreen::Close() {
    if (services_ != nullptr) {
        services_->closeScreen();
    }
    // Hides the canvas at once instead of waiting for the next update.
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
}

} // namespace radarline
