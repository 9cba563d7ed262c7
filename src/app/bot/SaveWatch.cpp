/*
 * Detects new content in the player's save file and the last-name file and compares it with the
 * game state. settle() records both files as a baseline, and each look() passes them through
 * changed(), which compares signatures and then bytes, before reading a changed file back. The
 * player's name in the state chooses the save file, so a look under a new name only sets a new
 * baseline.
 */
#include "app/bot/SaveWatch.h"

#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveFiles.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace radarline {

namespace {

std::string describe(const PlayerData& r) {
    return "level " + std::to_string(r.level) + ", missiles " + std::to_string(r.missiles) + ", points " +
           std::to_string(r.points) + ", money " + std::to_string(r.money) + ", GameOver " +
           (r.GameOver ? "true" : "false") + ", name '" + r.PlayerName + "', restarts " +
           std::to_string(r.BrojRestarta);
}

} // namespace

SaveWatch::Signature SaveWatch::signatureOf(const std::filesystem::path& file) {
    struct stat info {};
    // A file that cannot be examined gets the default signature, with exists false, so its
    // appearance later counts as a change.
    if (::stat(file.c_str(), &info) != 0) {
        return {};
    }
    // The time is joined into nanoseconds: 2 s and 5 ns become 2000000005.
    return {true, static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_size)};
}

bool SaveWatch::changed(const std::filesystem::path& file, Seen& seen, bool readAlways) {
    const Signature now = signatureOf(file);
    if (!readAlways && now == seen.signature) {
        return false;
    }
    // The signature is stored even if the bytes prove equal, so a file rewritten with the same
    // content is not read again at the next look by signature.
    seen.signature = now;
    std::string bytes;
    if (now.exists) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A missing file counts as empty bytes. Rewriting identical content is no change, so saves_
    // does not count it.
    if (bytes == seen.bytes) {
        return false;
    }
    seen.bytes = std::move(bytes);
    return true;
}

// Reads the disk directly and leaves the remembered signatures and bytes alone, so it can be asked
// between looks.
bool SaveWatch::holds(const GameState& state) const {
    const SaveFileRead read = readSaveFile(playerSaveFilePath(folder_, state.PlayerName));
    return read.result.ok() && read.record == playerDataFromState(state);
}

void SaveWatch::settle(const GameState& state) {
    watchedName_ = state.PlayerName;
    player_ = {};
    lastName_ = {};
    // Called only to fill the baseline, hence the ignored result.
    changed(playerSaveFilePath(folder_, state.PlayerName), player_, true);
    changed(lastNameFilePath(folder_), lastName_, true);
}

std::optional<std::string> SaveWatch::look(const GameState& state, bool readAlways) {
    if (state.PlayerName != watchedName_) {
        // Another name is another file; what it held before this run is not this run's save.
        settle(state);
        return std::nullopt;
    }
    const std::filesystem::path playerFile = playerSaveFilePath(folder_, state.PlayerName);
    const std::filesystem::path lastNameFile = lastNameFilePath(folder_);
    if (changed(playerFile, player_, readAlways)) {
        // Counted before the content is verified, so a save that fails the checks is included.
        ++saves_;
        const SaveFileRead read = readSaveFile(playerFile);
        if (!read.result.ok()) {
            return "the save just written does not read back: " + read.result.message;
        }
        const PlayerData expected = playerDataFromState(state);
        if (!(read.record == expected)) {
            return "the save just written holds " + describe(read.record) + ", the game state " +
                   describe(expected);
        }
    }
    if (changed(lastNameFile, lastName_, readAlways)) {
        const SaveFileRead read = readSaveFile(lastNameFile);
        if (!read.result.ok()) {
            return "the last-name file just written does not read back: " + read.result.message;
        }
        // Only the name is compared here; the record's other fields are not held to the state.
        if (read.record.PlayerName != state.PlayerName) {
            return "the last-name file names '" + read.record.PlayerName + "', the player is '" +
                   state.PlayerName + "'";
        }
    }
    return std::nullopt;
}

} // namespace radarline
