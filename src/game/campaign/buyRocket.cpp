/*
 * Both presses click before the shop's rule runs, so the sound doesn't depend on whether the step
 * is made; the rule works directly on Ammo and Money.
 */
#include "game/campaign/buyRocket.h"

#include "game/campaign/EffectSound.h"
#include "game/campaign/ShopStep.h"

namespace radarline {

void buyRocket::fields(FieldWalk& visit) {
    visit("impact3", [this] { return impact3 ? std::string_view(impact3->name) : std::string_view(); });
}

void buyRocket::MissilesNumberPlus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::buyMissiles(state_->Ammo, state_->Money);
}

void buyRocket::MissilesNumberMinus() {
    playEffect(gameObject(), impact3, state_->sldSFVol);
    shop::sellMissiles(state_->Ammo, state_->Money);
}

} // namespace radarline
