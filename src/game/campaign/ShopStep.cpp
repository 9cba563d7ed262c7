#include "game/campaign/ShopStep.h"

namespace radarline::shop {

namespace {

// Written as "allowed when" so that a value that is not a number (a damaged save) is refused.
bool canBuy(float field, float limit, float money) {
    return money >= kStepPrice && field <= limit;
}

bool buy(float& field, float step, float limit, float& money) {
    if (!canBuy(field, limit, money)) {
        return false;
    }
    field = field + step;
    money = money - kStepPrice;
    return true;
}

} // namespace

bool canBuyUpgradeStep(float upgrade, float money) {
    return canBuy(upgrade, kUpgradeLimit, money);
}

// An upgrade that pulses wore down to a part of a step still sells for a whole one while above 0.
bool canSellUpgradeStep(float upgrade) {
    return upgrade > 0;
}

bool canBuyMissiles(float ammo, float money) {
    return canBuy(ammo, kMissilesLimit, money);
}

bool canSellMissiles(float ammo) {
    return ammo >= kMissilesStep;
}

bool buyUpgradeStep(float& upgrade, float& money) {
    return buy(upgrade, kUpgradeStep, kUpgradeLimit, money);
}

bool sellUpgradeStep(float& upgrade, float& money) {
    if (!canSellUpgradeStep(upgrade)) {
        return false;
    }
    upgrade = upgrade - kUpgradeStep;
    money = money + kStepPrice;
    return true;
}

bool buyMissiles(float& ammo, float& money) {
    return buy(ammo, kMissilesStep, kMissilesLimit, money);
}

bool sellMissiles(float& ammo, float& money) {
    if (!canSellMissiles(ammo)) {
        return false;
    }
    ammo = ammo - kMissilesStep;
    money = money + kStepPrice;
    return true;
}

} // namespace radarline::shop
