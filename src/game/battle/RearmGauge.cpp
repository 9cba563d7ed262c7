/*
 * Each update copies the launcher's rearm progress into the ring's fill and colour, and its
 * remaining seconds into a label. The launcher is only read, and the gauge works without the label
 * but does nothing without launcher or ring.
 */
#include "game/battle/RearmGauge.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/NumberFormat.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/Fire.h"

namespace radarline {

void RearmGauge::fields(FieldWalk& visit) {
    visit("launcher", launcher);
    visit("ring", ring);
    visit("secondsLeft", secondsLeft);
    // With no launcher the walk reports 1, the same value as a finished rearm.
    visit("progress", [this] { return launcher != nullptr ? launcher->rearmProgress() : 1.0f; });
}

void RearmGauge::update() {
    if (launcher == nullptr || ring == nullptr) {
        return;
    }
    const float progress = launcher->rearmProgress();
    ring->ringFraction = progress;
    ring->color = progress < 1 ? battle_layout::kWarning : battle_layout::kPhosphor;
    if (secondsLeft != nullptr) {
        // Tenths: the figure reads at a glance and still moves while the player watches.
        const double left = launcher->rearmSecondsLeft();
        if (left > 0) {
            std::string text = formatGrouped(left, 1, engine().numbers());
            text += " s";
            // Assigning only a changed text leaves the label untouched between one tenth and the
            // next.
            if (secondsLeft->text != text) {
                secondsLeft->text = std::move(text);
            }
        } else if (!secondsLeft->text.empty()) {
            // Once nothing is left to wait for, the label is emptied a single time and then left
            // alone.
            secondsLeft->text.clear();
        }
    }
}

} // namespace radarline
