#pragma once

#include "engine/storage/AtomicFile.h"
#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// The player's name as it appears in a file name: every slash and backslash removed, nothing else
// changed, so the save always lands directly in the data folder.
std::string saveFileNameForm(std::string_view playerName);

// data folder / file-name form + ".dat". The empty name gives ".dat".
std::filesystem::path playerSaveFilePath(const std::filesystem::path& dataFolder,
                                         std::string_view playerName);

// data folder / "LastName.dat".
std::filesystem::path lastNameFilePath(const std::filesystem::path& dataFolder);

struct SaveFileRead {
    SaveResult result;
    // Meaningful only when result is Ok.
    PlayerData record;
};

// Reads one record from a save file. A missing file is NoSave; an unreadable or refused one is
// Failed with the reason.
SaveFileRead readSaveFile(const std::filesystem::path& file);

// Replaces the file with the record's stream, so that the file holds exactly the new stream or is left
// as it was. Returns the reason on failure.
std::optional<std::string> writeSaveFile(const std::filesystem::path& file, const PlayerData& record,
                                         const AtomicFile::BeforeReplace& beforeReplace = {},
                                         StorageSync* sync = nullptr);

} // namespace radarline
