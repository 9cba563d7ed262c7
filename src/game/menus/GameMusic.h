#pragma once

#include "engine/platform/AudioOutput.h"

#include <array>
#include <memory>

namespace radarline {

struct GameContext;

// The game's four pieces of music, composed in code: "Night Watch", "Scramble", "Sweep" and
// "Homecoming". Each is a whole number of bars, so it loops without a seam. They are made the first
// time a scene asks for them and kept for the rest of the run.
using MusicClips = std::array<std::shared_ptr<const AudioClip>, 4>;

MusicClips composeGameMusic();
const MusicClips& gameMusic(GameContext& game);

} // namespace radarline
