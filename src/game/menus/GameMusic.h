#pragma once

#include "engine/platform/AudioOutput.h"

#include <array>
#include <memory>
#include <string>

namespace radarline {

struct GameContext;

// The game's four pieces of music, composed in code: "Night Watch", "Scramble", "Sweep" and
// "Homecoming". Each is a whole number of bars, so it loops without a seam.
using MusicClips = std::array<std::shared_ptr<const AudioClip>, 4>;

MusicClips composeGameMusic();
// The pieces' names, in the same order, without composing them.
std::array<std::string, 4> gameMusicNames();
// Piece `index` (0..3): made the first time a scene plays it and kept in `game` for the rest of the run.
std::shared_ptr<const AudioClip> gamePiece(GameContext& game, int index);

} // namespace radarline
