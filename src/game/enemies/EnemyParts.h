#pragma once

#include "engine/math/Vec.h"
#include "game/enemies/EnemySounds.h"

namespace radarline {

class New_Enemy;
class ParticleEffect;
class Scene;
class SceneObject;
class TextLabel;
struct GameState;

namespace battle_parts {

// What the enemy templates are wired to: the radar they fly at, the floating points label, the
// defeat's explosion, and their sounds.
struct EnemyTargets {
    GameState* state = nullptr;
    SceneObject* radar = nullptr;
    TextLabel* points = nullptr;
    ParticleEffect* explosionFire = nullptr;
    EnemySounds sounds;
};

// The weapons' templates, each standing alone in the template yard.
SceneObject& addEnemyRocketTemplate(Scene& scene, const EnemyTargets& targets, Vec2 at);
SceneObject& addEWPulseTemplate(Scene& scene, const EnemyTargets& targets, Vec2 at);
SceneObject& addMamacTemplate(Scene& scene, Vec2 at);

// The aircraft templates of every kind, handed to the battle director by kind. The electronic-warfare
// kinds fire `pulse`, the others `missile`; the attack aircraft drops `flare`.
void addAircraftTemplates(Scene& scene, const EnemyTargets& targets, New_Enemy& director,
                          SceneObject* missile, SceneObject* pulse, SceneObject* flare);

// Everything above, in the template yard.
void addEnemyForces(Scene& scene, EnemyTargets targets, New_Enemy& director);

} // namespace battle_parts
} // namespace radarline
