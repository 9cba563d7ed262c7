#pragma once

#include "game/menus/MusicLibrary.h"

namespace radarline {

// The game's four pieces, composed once for the whole benchmark run. A scene composes the piece it
// plays in its second frame, which would put composing music inside a timed day; the days here time
// the game's steps, so each battle is handed the pieces ready made, as a second day of a run has them.
inline const MusicLibrary::Clips& composedMusic() {
    static MusicLibrary library;
    return library.all();
}

} // namespace radarline
