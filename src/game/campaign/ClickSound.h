#pragma once

#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

class SceneObject;

// The table's buttons click through the sound source on their behaviour's own object, at the effects
// volume of the moment. Nothing plays when the object has no sound source or no clip is given.
void playClick(SceneObject& object, const std::shared_ptr<const AudioClip>& clip, float effectsVolume);

} // namespace radarline
