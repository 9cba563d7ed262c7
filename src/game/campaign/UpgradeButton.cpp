/*
 * Each key press plays the click first, then applies the item's rule to its field.
 */
#include "game/campaign/UpgradeButton.h"

#include "game/campaign/EffectSound.h"

namespace radarline {

void UpgradeButton::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void UpgradeButton::plus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    // The member pointer picks the field, so the rule changes it and Money in place.
    kind_->buy(state_->*kind_->field, state_->Money);
}

void UpgradeButton::minus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    kind_->sell(state_->*kind_->field, state_->Money);
}

} // namespace radarline
