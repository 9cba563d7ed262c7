#pragma once

#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

class ParticleEffect;
class Scene;
class TextLabel;
struct GameState;

namespace battle_parts {

// The radar scope: glass, range rings, bearing ticks, the sight area's corners and the player's radar.
void addRadarPicture(Scene& scene);
// Markers on the scope's rim at the bearing of each enemy missile and pulse in the air.
void addThreatMarkers(Scene& scene);
// The turning sweep (its speed from the radar upgrade), the visibility zone and the ground returns.
void addRadarSweep(Scene& scene, const GameState& state);

// What the battle's feedback gives the enemy: the floating points label and the defeat's explosion.
struct BattleEffects {
    TextLabel* points = nullptr;
    ParticleEffect* explosionFire = nullptr;
};

// The hit particles, the floating points label, the defeat's explosion and the scope's glass, the
// day's captions and the ambient hum; the kill's ring. Under `reducedFlashing` the defeat's fireball is
// made fainter at its heart.
BattleEffects addBattleEffects(Scene& scene, GameState& state, std::shared_ptr<const AudioClip> defeatSound,
                               bool reducedFlashing = false);

} // namespace battle_parts
} // namespace radarline
