#include "app/bot/SaveWatch.h"

#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveFiles.h"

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
    if (::stat(file.c_str(), &info) != 0) {
        return {};
    }
    return {true, static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_size)};
}

void SaveWatch::settle(const GameState& state) {
    watchedName_ = state.PlayerName;
    player_ = signatureOf(playerSaveFilePath(folder_, state.PlayerName));
    lastName_ = signatureOf(lastNameFilePath(folder_));
}

std::optional<std::string> SaveWatch::look(const GameState& state) {
    if (state.PlayerName != watchedName_) {
        // Another name is another file; what it held before this run is not this run's save.
        settle(state);
        return std::nullopt;
    }
    const std::filesystem::path playerFile = playerSaveFilePath(folder_, state.PlayerName);
    const std::filesystem::path lastNameFile = lastNameFilePath(folder_);
    const Signature player = signatureOf(playerFile);
    if (!(player == player_)) {
        player_ = player;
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
    const Signature lastName = signatureOf(lastNameFile);
    if (!(lastName == lastName_)) {
        lastName_ = lastName;
        const SaveFileRead read = readSaveFile(lastNameFile);
        if (!read.result.ok()) {
            return "the last-name file just written does not read back: " + read.result.message;
        }
        if (read.record.PlayerName != state.PlayerName) {
            return "the last-name file names '" + read.record.PlayerName + "', the player is '" +
                   state.PlayerName + "'";
        }
    }
    return std::nullopt;
}

} // namespace radarline
