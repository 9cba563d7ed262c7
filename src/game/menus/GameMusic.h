#pragma once

#include "engine/platform/AudioOutput.h"
#include "game/menus/MusicLibrary.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace radarline {

// The game's four pieces of music, composed in code: "Night Watch", "Scramble", "Sweep" and
// "Homecoming". Each is a whole number of bars, so it loops without a seam.
using MusicClips = MusicLibrary::Clips;

// Piece `index` (0..3), composed afresh.
std::shared_ptr<const AudioClip> composeGamePiece(std::size_t index);
// All four, composed afresh.
MusicClips composeGameMusic();
// The name piece `index` has once composed, known without composing it.
std::string_view gameMusicName(std::size_t index);

} // namespace radarline
