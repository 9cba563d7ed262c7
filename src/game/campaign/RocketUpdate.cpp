/*
 * Leaves the trade itself to the shared shop step, passing the missile speed upgrade with the
 * money it is paid from; the click plays before the step is tried.
 */
#include "game/campaign/RocketUpdate.h"

#include "game/campaign/EffectSound.h"
#include "game/campaign/ShopStep.h"

namespace radarline {

void RocketUpdate::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void RocketUpdate::MissileSpeedPlus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::buyUpgradeStep(state_->RocketUpdate, state_->Money);
}

void RocketUpdate::MissileSpeedMinus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::sellUpgradeStep(state_->RocketUpdate, state_->Money);
}

} // namespace radarline
