#pragma once

#include "engine/audio/Composer.h"
#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline::table_sounds {

// The table's own sounds, made in code: a short, dry click for its buttons and a soft, high tick for
// the tally of the level's points.
std::shared_ptr<const AudioClip> click(const synth::Composer& composer);
std::shared_ptr<const AudioClip> tick(const synth::Composer& composer);

} // namespace radarline::table_sounds
