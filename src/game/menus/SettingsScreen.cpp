/*
 * Shows the shared PlayerOptions and changes them in place, keeping no copy of its own. Each
 * button method alters one option and goes through changed(), which saves, applies and redraws, so
 * the labels follow the options and not the clicks. The widget pointers are checked before use, so
 * a screen may be built with some of them unset.
 */
#include "game/menus/SettingsScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/settings/PlayerOptions.h"

#include <algorithm>
#include <array>

namespace radarline {

namespace {

constexpr int kSchemeCount = 3;

struct SchemeNames {
    const char* name;
    const char* note;
};

// Indexed by the number of options_->scheme, so the order here must follow ColourScheme's values.
constexpr std::array<SchemeNames, kSchemeCount> kSchemes{{
    {"PHOSPHOR GREEN", "The radar's own green glow"},
    {"HIGH CONTRAST", "Bright lines on black"},
    {"BLUE AND ORANGE", "Friend and foe clear with red-green colour blindness"},
}};

} // namespace

void SettingsScreen::fields(FieldWalk& visit) {
    visit("canvas", canvas);
    visit("colourScheme", [this] { return static_cast<long long>(options_->scheme); });
    visit("reducedFlashing", [this] { return options_->reducedFlashing; });
    visit("trackballPercent", [this] { return static_cast<long long>(options_->trackballPercent); });
    visit.notDumped(txtScheme);
    visit.notDumped(txtSchemeNote);
    visit.notDumped(btnFlashing);
    visit.notDumped(txtTrackball);
}

void SettingsScreen::Open() {
    if (canvas != nullptr) {
        canvas->setActive(true);
    }
    // Redrawn at each opening, so the labels match the options even if they changed while the
    // screen was closed.
    show();
}

void SettingsScreen::Close() {
    if (canvas != nullptr) {
        canvas->setActive(false);
    }
}

bool SettingsScreen::isOpen() const {
    return canvas != nullptr && canvas->activeSelf();
}

void SettingsScreen::NextScheme() {
    options_->scheme = static_cast<ColourScheme>((static_cast<int>(options_->scheme) + 1) % kSchemeCount);
    changed();
}

void SettingsScreen::PreviousScheme() {
    // Adding 2 instead of subtracting 1 keeps the remainder from going negative: from 0, (0 + 3 -
    // 1) % 3 = 2, the last scheme.
    options_->scheme =
        static_cast<ColourScheme>((static_cast<int>(options_->scheme) + kSchemeCount - 1) % kSchemeCount);
    changed();
}

void SettingsScreen::ToggleFlashing() {
    options_->reducedFlashing = !options_->reducedFlashing;
    changed();
}

void SettingsScreen::FasterTrackball() {
    stepTrackball(1);
}

void SettingsScreen::SlowerTrackball() {
    stepTrackball(-1);
}

void SettingsScreen::stepTrackball(int by) {
    const auto& steps = PlayerOptions::kTrackballSteps;
    const auto at = std::find(steps.begin(), steps.end(), options_->trackballPercent);
    // A percentage that is not one of the steps counts as standing at index 2, and the press moves
    // on from there.
    const auto index = at == steps.end() ? std::ptrdiff_t{2} : at - steps.begin();
    const auto next =
        std::clamp<std::ptrdiff_t>(index + by, 0, static_cast<std::ptrdiff_t>(steps.size()) - 1);
    // At either end the clamp gives the same step back, and nothing is saved or applied.
    if (steps[static_cast<std::size_t>(next)] == options_->trackballPercent) {
        return;
    }
    options_->trackballPercent = steps[static_cast<std::size_t>(next)];
    changed();
}

void SettingsScreen::changed() {
    options_->save(engine());
    options_->applyTo(engine());
    show();
}

void SettingsScreen::show() {
    // The remainder keeps the index inside the table even for a number past the last scheme.
    const SchemeNames& scheme = kSchemes[static_cast<std::size_t>(options_->scheme) % kSchemeCount];
    if (txtScheme != nullptr) {
        txtScheme->text = scheme.name;
    }
    if (txtSchemeNote != nullptr) {
        txtSchemeNote->text = scheme.note;
    }
    if (btnFlashing != nullptr) {
        btnFlashing->label = options_->reducedFlashing ? "ON" : "OFF";
    }
    if (txtTrackball != nullptr) {
        txtTrackball->text = std::to_string(options_->trackballPercent) + "%";
    }
}

} // namespace radarline
