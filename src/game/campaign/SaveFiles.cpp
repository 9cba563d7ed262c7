/*
 * Turns a player name into a save file path and moves whole records between file and memory.
 * Reading takes a capped prefix of the file and decodes it, and each way this can end sets its own
 * SaveResult. Writing encodes into a buffer first and hands that to AtomicFile. The game state is
 * not touched here; callers get a record or a reason.
 */
#include "game/campaign/SaveFiles.h"
#include "game/campaign/QuotedPath.h"

#include "engine/storage/FileRead.h"
#include "game/campaign/PlayerDataReader.h"
#include "game/campaign/PlayerDataWriter.h"
#include "game/state/PlayerNameRule.h"
#include "game/state/SaveSettings.h"

#include <vector>

namespace radarline {

std::string saveFileNameForm(std::string_view playerName) {
    // Names that differ only in slashes share one file: "a/b" and "ab" both lead to "ab.dat".
    return withoutFileNameCharacters(playerName);
}

std::filesystem::path playerSaveFilePath(const std::filesystem::path& dataFolder,
                                         std::string_view playerName) {
    return dataFolder / (saveFileNameForm(playerName) + std::string(kSaveFileExtension));
}

std::filesystem::path lastNameFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / std::string(kLastNameFileName);
}

SaveFileRead readSaveFile(const std::filesystem::path& file) {
    SaveFileRead read;
    const FileRead bytes = FileRead::prefix(file, kMaxSaveStreamBytes);
    switch (bytes.status) {
    case FileRead::Status::Missing:
        read.result = {SaveResult::Status::NoSave, file.string(), ""};
        return read;
    case FileRead::Status::Failed:
        read.result = {SaveResult::Status::Failed, quotedPath(file) + " could not be read: " + bytes.error,
                       bytes.error};
        return read;
    case FileRead::Status::Read:
        break;
    }
    if (auto error = decodePlayerData(bytes.bytes, read.record)) {
        std::string reason = *error;
        if (bytes.truncated) {
            // The cut may be what broke the decoding, so the reason mentions it.
            reason +=
                "; only the first " + std::to_string(kMaxSaveStreamBytes) + " bytes of the file are read";
        }
        read.result = {SaveResult::Status::Failed, quotedPath(file) + " is not a save: " + reason, reason};
        return read;
    }
    read.result = {SaveResult::Status::Ok, "", ""};
    return read;
}

std::optional<std::string> writeSaveFile(const std::filesystem::path& file, const PlayerData& record,
                                         const AtomicFile::BeforeReplace& beforeReplace, StorageSync* sync) {
    std::vector<std::uint8_t> stream;
    if (auto error = encodePlayerData(record, stream)) {
        // The file has not been touched yet, so a record that cannot be encoded leaves the earlier
        // save in place.
        return error;
    }
    return AtomicFile::write(file, stream, beforeReplace, sync);
}

} // namespace radarline
