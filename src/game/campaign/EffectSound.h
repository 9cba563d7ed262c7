#pragma once

#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

class SceneObject;

// The table's sounds (its buttons' clicks, the tally's tick) play once through the sound source on the
// behaviour's own object, at the effects volume of the moment, beside anything already sounding there.
// Nothing plays when the object has no sound source or no clip is given.
void playEffect(SceneObject& object, const std::shared_ptr<const AudioClip>& clip, float effectsVolume);

} // namespace radarline
