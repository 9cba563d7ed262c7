#pragma once

#include "game/campaign/SaveContext.h"
#include "game/campaign/SaveResult.h"
#include "game/state/GameState.h"

namespace radarline {

// The campaign's four ways to and from its files. Each one reports a failed save or a refused load as
// one line in the debug log and in its result; none of them changes the game state unless a whole
// record was read.

// Writes the player's save file (all twelve campaign fields), then the last-name file (the name
// alone). When the player's file cannot be written the last-name file is left alone, so it never
// names a player whose campaign is not on disk.
//
// A player whose name makes the file name "LastName.dat" has the last-name file as their save file.
// Writing the name-only record there would wipe the campaign just saved, so that second write is
// skipped: the player's record already names the player, which is all the last-name file is read for.
SaveResult LevelSave(const GameState& state, const SaveContext& context);

// Writes the last-name file alone, as the second half of LevelSave does (and skips it in the same case).
SaveResult SaveLastName(const GameState& state, const SaveContext& context);

// Copies the twelve campaign fields from the current player's save file into the state. A missing
// file changes nothing and gives NoSave. PlayerName stays as it is: a record that names someone else
// (a copied or renamed file) is continued under the name whose file it is, with a line in the log, so
// that the next save goes back to the same file.
SaveResult LevelLoad(GameState& state, const SaveContext& context);

// Sets PlayerName from the last-name file; its other fields are not used. A missing file changes
// nothing and gives NoSave.
SaveResult LastNameLoad(GameState& state, const SaveContext& context);

} // namespace radarline
