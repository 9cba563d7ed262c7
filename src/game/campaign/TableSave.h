#pragma once

#include "game/campaign/SaveResult.h"
#include "game/state/GameState.h"

#include <string>

namespace radarline {

class Engine;

// The object of the table's one-line notice that the campaign could not be saved (or its save read).
inline constexpr const char* kSaveProblemLabel = "txtSaveProblem";

// Saves the campaign from the table (LevelSave). A failed save is not silent: the notice line of the
// current scene, when it has one, tells the player why, and the game goes on; the debug log has the
// full line with the file. The line stays for the rest of the table: a later good save does not hide
// that an earlier one (or the restore after a lost battle) went wrong.
SaveResult saveFromTable(const GameState& state, Engine& engine);

// The notice line shows a problem already.
bool saveProblemShown(Engine& engine);

// Shows a refused load the same way. A missing save is no problem and shows nothing.
void reportLoad(const SaveResult& result, Engine& engine);

enum class SaveStep { Saving, Loading };

// The player's line for a failed save or load: what failed and the reason, without the file's path.
std::string saveProblemText(const SaveResult& result, SaveStep step);

} // namespace radarline
