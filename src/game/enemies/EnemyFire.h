#pragma once

#include "engine/math/Vec.h"

namespace radarline {

class Scene;
class SceneObject;

// What enemy missiles and pulses share.
namespace enemy_fire {

// Their flight area: outside it they are gone.
constexpr float kLeft = -580;
constexpr float kRight = 280;
constexpr float kBottom = -350;
constexpr float kTop = 510;

inline bool outside(float x, float y) {
    return y < kBottom || y > kTop || x > kRight || x < kLeft;
}

// Speed in world units per fixed step, and the weave's step in degrees: faster every 40 levels.
int speedForLevel(int level);

// The bearing from `from` to the aim point: the single-argument arctangent, turned round on the right
// of the fixed line x = -150, on which the aim point stands. Launched straight above or below the aim
// point (on the aim point itself too) it flies straight down or up, at it.
float bearing(Vec2 from, Vec2 aim);

// The bearing from `from` to the radar's centre (the world's origin when there is none).
float bearingToRadar(Vec2 from, const SceneObject* radarCentre);

// The hit effect of a stopped missile or pulse: "Cestice_Pogodak_Raketa" where it was, then the mover
// out of sight and gone.
void stopWithHitEffect(Scene& scene, SceneObject& mover);

} // namespace enemy_fire
} // namespace radarline
