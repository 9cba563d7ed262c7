#pragma once

#include "game/campaign/GaugeAngles.h"
#include "game/campaign/ShopReadout.h"
#include "game/campaign/ShopStep.h"
#include "game/state/GameState.h"

#include <array>

namespace radarline {

// One item the shop sells: the three upgrades and the missiles. Its row on the table, its gauge's needle
// and its plus and minus keys are the same for all four but for what this row names.
struct UpgradeKind {
    // The game-state field the item reads and changes.
    float GameState::*field;
    // The names the item's button behaviour and needle behaviour go by in dumps and the bot's moves.
    const char* buttonName;
    const char* needleName;
    // The keys' operations, as dumps and the bot name them ("RadarUpdate.RadarSpeedPlus").
    const char* plusOperation;
    const char* minusOperation;
    // Where the needle stands for the field's value.
    float (*needleAngle)(float value);
    // A step bought or sold back: each returns whether it was made.
    bool (*buy)(float& value, float& money);
    bool (*sell)(float& value, float& money);
    // The shop row's caption, what its figures read, and its keys' names: "btn" + this + "Minus"/"Plus".
    const char* title;
    ShopReadout::Item readout;
    const char* keys;
};

// In the shop's order, top to bottom.
inline constexpr std::array<UpgradeKind, 4> kUpgradeKinds{{
    {&GameState::RadarUpdate, "RadarUpdate", "pinRadarSpeed", "RadarSpeedPlus", "RadarSpeedMinus",
     upgradeNeedleAngle, shop::buyUpgradeStep, shop::sellUpgradeStep, "RADAR SPEED",
     ShopReadout::Item::RadarSpeed, "RadarSpeed"},
    {&GameState::RocketUpdate, "RocketUpdate", "PinMisileSpeed", "MissileSpeedPlus", "MissileSpeedMinus",
     upgradeNeedleAngle, shop::buyUpgradeStep, shop::sellUpgradeStep, "MISSILE SPEED",
     ShopReadout::Item::MissileSpeed, "MissileSpeed"},
    {&GameState::RearmUpdate, "RearmUpdate", "PinRearmSpeed", "RearmSpeedPlus", "RearmSpeedMinus",
     upgradeNeedleAngle, shop::buyUpgradeStep, shop::sellUpgradeStep, "REARM SPEED",
     ShopReadout::Item::RearmSpeed, "RearmSpeed"},
    {&GameState::Ammo, "buyRocket", "PinMissiles", "MissilesNumberPlus", "MissilesNumberMinus",
     missilesNeedleAngle, shop::buyMissiles, shop::sellMissiles, "MISSILES", ShopReadout::Item::Missiles,
     "Missiles"},
}};

} // namespace radarline
