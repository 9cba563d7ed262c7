#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

// Which bodies of the battle can touch which. Every contact rule of the battle is keyed on tags; the
// layers let the physics skip the pairs that no rule reads, which in a crowded sky are most of them:
// enemy movers never touch each other, nor the player's, nor the ground returns; the wide areas
// (the interceptor's homing trigger, the visibility zone) touch only the bodies they matter to.
namespace radarline::physics_layers {

constexpr std::uint16_t kAll = 1;
// What an interceptor homes on: aircraft, enemy missiles and pulses.
constexpr std::uint16_t kHomingTargets = 2;
// The interceptor's homing trigger.
constexpr std::uint16_t kSeekers = 4;
// What the visibility zone lights: aircraft and enemy flares.
constexpr std::uint16_t kZoneWatchers = 8;
constexpr std::uint16_t kZone = 16;
constexpr std::uint16_t kEnemy = 32;
constexpr std::uint16_t kFriendly = 64;
// The radar's sweep, and the ground returns that only it lights.
constexpr std::uint16_t kSweep = 128;
constexpr std::uint16_t kScenery = 256;
constexpr std::uint16_t kEverything = 0xFFFF;

// The layers only enemy movers are on: no enemy touches another through them.
constexpr std::uint16_t kEnemyOnly = kEnemy | kHomingTargets | kZoneWatchers;

// An enemy mover, on the given layers besides: it touches everything but enemies and scenery. Movers
// are not on `kAll`: everything touches that layer, so two movers on it would always meet.
inline Collider enemy(Collider c, std::uint16_t alsoOn = 0) {
    c.layers = kEnemy | alsoOn;
    c.touchesLayers = kEverything & ~(kEnemyOnly | kScenery);
    return c;
}

// One of the player's movers: it touches everything but the player's own movers and scenery.
inline Collider friendly(Collider c) {
    c.layers = kFriendly;
    c.touchesLayers = kEverything & ~(kFriendly | kScenery);
    return c;
}

// A band of the radar's sweep: it touches everything that is not itself the sweep, so its bands,
// side by side, are never a pair.
inline Collider sweep(Collider c) {
    c.layers = kSweep;
    c.touchesLayers = kEverything & ~kSweep;
    return c;
}

// A wide area that touches only bodies on `watchers`.
inline Collider watching(Collider c, std::uint16_t layer, std::uint16_t watchers) {
    c.layers = layer;
    c.touchesLayers = watchers;
    return c;
}

} // namespace radarline::physics_layers
