#pragma once

#include "engine/math/Vec.h"

#include <memory>

namespace radarline {

class SceneObject;
struct AudioClip;

// Rules every mover of the battle shares.
namespace mover_rules {

// Where a removed mover is put at once, so that it leaves the picture and every contact test before
// its destruction takes effect at the end of the frame.
constexpr Vec3 kOutOfSight{-1000, -1000, 0};

// The flight area of missiles, pulses and flares: outside it they are gone.
constexpr float kAreaLeft = -600;
constexpr float kAreaRight = 300;
constexpr float kAreaBottom = -380;
constexpr float kAreaTop = 530;

inline bool outsideFlightArea(float x, float y) {
    return y < kAreaBottom || y > kAreaTop || x > kAreaRight || x < kAreaLeft;
}

// Moves the object out of sight, then destroys it.
void hideThenDestroy(SceneObject& object);

// Lights the object on the radar and shows its trail (either may be missing).
void showWithTrail(SceneObject& object, SceneObject* trail);

// What the player's launches do as they leave: the object's sound source at the effects volume plays
// the launch clip once, at 0.3 of it.
void playLaunchSound(SceneObject& object, float effectsVolume, std::shared_ptr<const AudioClip> clip);

// A player's launch leaving the launcher: lit with its trail, its launch sound played, and where it
// starts from returned for its flight.
Vec2 launch(SceneObject& object, SceneObject* trail, float effectsVolume,
            std::shared_ptr<const AudioClip> clip);

} // namespace mover_rules
} // namespace radarline
