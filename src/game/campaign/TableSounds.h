#pragma once

#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline::table_sounds {

// The table's own sounds, made in code: a short, dry click for its buttons and a soft, high tick for
// the tally of the level's points.
std::shared_ptr<const AudioClip> click();
std::shared_ptr<const AudioClip> tick();

} // namespace radarline::table_sounds
