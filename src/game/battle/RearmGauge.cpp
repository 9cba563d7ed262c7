/*
 * Shows the launcher's rearm progress on the ring at each update, as the filled fraction and as a
 * colour that changes once progress reaches 1.
 */
#include "game/battle/RearmGauge.h"

#include "engine/ui/Image.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/Fire.h"

namespace radarline {

void RearmGauge::visitFields(FieldVisitor& visit) const {
    visit("launcher", launcher);
    visit("ring", ring);
    // Without a launcher the gauge reports 1, the same as ready.
    visit("progress", launcher != nullptr ? launcher->rearmProgress() : 1.0f);
}

void RearmGauge::update() {
    if (launcher == nullptr || ring == nullptr) {
        return;
    }
    const float progress = launcher->rearmProgress();
    ring->ringFraction = progress;
    ring->color = progress < 1 ? battle_layout::kWarning : battle_layout::kPhosphor;
}

} // namespace radarline
