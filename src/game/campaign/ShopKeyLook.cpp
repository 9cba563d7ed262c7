/*
 * Sets on each fixed step whether the item's plus and minus buttons can be pressed, so money spent
 * elsewhere in the shop shows here too. Buying is tested against the value and the money, selling
 * against the value alone.
 */
#include "game/campaign/ShopKeyLook.h"

#include "engine/ui/Button.h"
#include "game/campaign/ShopStep.h"

namespace radarline {

void ShopKeyLook::fields(FieldWalk& visit) {
    visit("btnPlus", btnPlus);
    visit("btnMinus", btnMinus);
    visit("item", [this] { return item_ == Item::Missiles ? "missiles" : "upgrade"; });
}

void ShopKeyLook::fixedUpdate() {
    const float value = state_->*field_;
    const float money = state_->Money;
    const bool missiles = item_ == Item::Missiles;
    if (btnPlus != nullptr) {
        btnPlus->interactable =
            missiles ? shop::canBuyMissiles(value, money) : shop::canBuyUpgradeStep(value, money);
    }
    if (btnMinus != nullptr) {
        btnMinus->interactable = missiles ? shop::canSellMissiles(value) : shop::canSellUpgradeStep(value);
    }
}

} // namespace radarline
