#pragma once

#include "engine/render/Color.h"

namespace radarline {

class ParticleEffect;
class Scene;
class SceneObject;

// The enemy's colours and particle recipes, shared by its templates' builders.
namespace enemy_looks {

constexpr Color kMissile{255, 120, 60, 255};
constexpr Color kPulse{190, 120, 255, 255};
constexpr Color kFlare{255, 240, 190, 255};

// A child that trails behind its mover: particles left where the mover was, fading.
SceneObject& addTrail(Scene& scene, SceneObject& mover, Color colour, float rate, float life, float size);

// A child that turns the mover's picture to its motion.
SceneObject& addPicture(Scene& scene, SceneObject& mover, const char* name);

} // namespace enemy_looks
} // namespace radarline
