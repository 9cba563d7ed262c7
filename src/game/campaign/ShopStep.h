#pragma once

namespace radarline {

// The shop's one rule, shared by its four items: a step costs 1000 money and is sold back for the same.
// A purchase is allowed while the money lasts and the item is not above its limit; the test comes before
// the step, so an item at or just below its limit ends one step above it. All of it in 32-bit floats, as
// the game state holds them.
namespace shop {

constexpr float kStepPrice = 1000;
constexpr float kUpgradeStep = 0.032f;
constexpr float kUpgradeLimit = 8;
constexpr float kMissilesStep = 10;
constexpr float kMissilesLimit = 240;

// Whether a step would be made now, for keys that show it.
bool canBuyUpgradeStep(float upgrade, float money);
bool canSellUpgradeStep(float upgrade);
bool canBuyMissiles(float ammo, float money);
bool canSellMissiles(float ammo);

// Each returns whether the step was made; a refused step changes nothing.
bool buyUpgradeStep(float& upgrade, float& money);
bool sellUpgradeStep(float& upgrade, float& money);
bool buyMissiles(float& ammo, float& money);
bool sellMissiles(float& ammo, float& money);

} // namespace shop
} // namespace radarline
