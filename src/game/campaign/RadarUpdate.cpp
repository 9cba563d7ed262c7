/*
 * Hands the presses to the shared shop step, which gets the radar upgrade and the money together;
 * the click plays first, so it does not depend on the outcome.
 */
#include "game/campaign/RadarUpdate.h"

#include "game/campaign/EffectSound.h"
#include "game/campaign/ShopStep.h"

namespace radarline {

void RadarUpdate::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void RadarUpdate::RadarSpeedPlus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::buyUpgradeStep(state_->RadarUpdate, state_->Money);
}

void RadarUpdate::RadarSpeedMinus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::sellUpgradeStep(state_->RadarUpdate, state_->Money);
}

} // namespace radarline
