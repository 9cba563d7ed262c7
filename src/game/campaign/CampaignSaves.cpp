#include "game/campaign/CampaignSaves.h"
#include "game/campaign/QuotedPath.h"

#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveFiles.h"

#include <system_error>

namespace radarline {

namespace {

SaveResult failedSave(const std::filesystem::path& file, const std::string& reason,
                      const SaveContext& context) {
    const std::string message = quotedPath(file) + " not saved: " + reason;
    context.log.write("save failed: " + message);
    return {SaveResult::Status::Failed, message, reason};
}

// Lexically the same path, or (on file systems that fold case) two spellings of one file.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a == b) {
        return true;
    }
    std::error_code error;
    // If the file system cannot answer, as when neither file exists, the two paths count as
    // different.
    return std::filesystem::equivalent(a, b, error) && !error;
}

SaveResult writeLastName(const GameState& state, const SaveContext& context) {
    const std::filesystem::path file = lastNameFilePath(context.dataFolder);
    // A player's name can lead to the same file as the last-name record. Writing here would then
    // replace the full save with a record holding only the name, so the write is skipped and
    // counts as success.
    if (sameFile(file, playerSaveFilePath(context.dataFolder, state.PlayerName))) {
        return {};
    }
    PlayerData record;
    record.PlayerName = state.PlayerName;
    if (auto error = writeSaveFile(file, record, context.beforeReplace, context.storageSync)) {
        return failedSave(file, *error, context);
    }
    return {};
}

// A load that found a file it would not take is worth a line in the log; a missing file is not.
SaveFileRead readForLoad(const std::filesystem::path& file, const SaveContext& context) {
    SaveFileRead read = readSaveFile(file);
    if (read.result.status == SaveResult::Status::Failed) {
        context.log.write("load refused: " + read.result.message);
    }
    return read;
}

} // namespace

SaveResult LevelSave(const GameState& state, const SaveContext& context) {
    const std::filesystem::path file = playerSaveFilePath(context.dataFolder, state.PlayerName);
    if (auto error =
            writeSaveFile(file, playerDataFromState(state), context.beforeReplace, context.storageSync)) {
        return failedSave(file, *error, context);
    }
    // The name is written only after the record is stored, so a failure reported from here means
    // that the campaign record itself was already saved.
    return writeLastName(state, context);
}

SaveResult SaveLastName(const GameState& state, const SaveContext& context) {
    return writeLastName(state, context);
}

SaveResult LevelLoad(GameState& state, const SaveContext& context) {
    const std::filesystem::path file = playerSaveFilePath(context.dataFolder, state.PlayerName);
    SaveFileRead read = readForLoad(file, context);
    if (!read.result.ok()) {
        return read.result;
    }
    // A file copied or renamed from another player's save names that player. Taking the name from it
    // would send every later save to the other player's file, over their campaign: the campaign goes on
    // under the name whose file it was read from.
    if (read.record.PlayerName != state.PlayerName) {
        context.log.write("load: " + quotedPath(file) + " holds a campaign saved as \"" +
                          read.record.PlayerName + "\"; it goes on as \"" + state.PlayerName + "\"");
        read.record.PlayerName = state.PlayerName;
    }
    copyPlayerDataIntoState(read.record, state);
    return read.result;
}

SaveResult LastNameLoad(GameState& state, const SaveContext& context) {
    SaveFileRead read = readForLoad(lastNameFilePath(context.dataFolder), context);
    if (read.result.ok()) {
        // Moving the name out leaves read.result untouched, so it can still be returned.
        state.PlayerName = std::move(read.record.PlayerName);
    }
    return read.result;
}

} // namespace radarline
