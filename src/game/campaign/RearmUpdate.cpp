/*
 * Buys or sells a rearm step through the shared shop functions, which work on the upgrade and the
 * money as a pair; the click comes before the outcome is known.
 */
#include "game/campaign/RearmUpdate.h"

#include "game/campaign/EffectSound.h"
#include "game/campaign/ShopStep.h"

namespace radarline {

void RearmUpdate::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void RearmUpdate::RearmSpeedPlus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::buyUpgradeStep(state_->RearmUpdate, state_->Money);
}

void RearmUpdate::RearmSpeedMinus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::sellUpgradeStep(state_->RearmUpdate, state_->Money);
}

} // namespace radarline
