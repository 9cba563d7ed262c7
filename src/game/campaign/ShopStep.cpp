#include "game/campaign/ShopStep.h"

namespace radarline::shop {

namespace {

// Written as "allowed when" so that a value that is not a number (a damaged save) is refused.
bool buy(float& field, float step, float limit, float& money) {
    if (!(money >= kStepPrice) || !(field <= limit)) {
        return false;
    }
    field = field + step;
    money = money - kStepPrice;
    return true;
}

} // namespace

bool buyUpgradeStep(float& upgrade, float& money) {
    return buy(upgrade, kUpgradeStep, kUpgradeLimit, money);
}

bool sellUpgradeStep(float& upgrade, float& money) {
    // An upgrade that pulses wore down to a part of a step still sells for a whole one while above 0.
    if (!(upgrade > 0)) {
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
    if (!(ammo >= kMissilesStep)) {
        return false;
    }
    ammo = ammo - kMissilesStep;
    money = money + kStepPrice;
    return true;
}

} // namespace radarline::shop
