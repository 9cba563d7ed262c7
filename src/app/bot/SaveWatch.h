#pragma once

#include "game/state/GameState.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

// Watches the campaign's two files. Each new content is read back with the game's own reader at once,
// while the game state is still what was saved, and must match it. Where the game saves (the table,
// the menus) the files are read at every look: two saves can fall within one tick of the file
// system's clock and reuse the inode just freed, so no file signature tells them apart. In battle,
// where nothing saves, a changed signature is enough to look.
class SaveWatch {
public:
    explicit SaveWatch(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    // Looks for saves since the last look. Returns what is wrong, if anything.
    std::optional<std::string> look(const GameState& state, bool readAlways);
    // The player's file holds the campaign as the state has it now.
    bool holds(const GameState& state) const;
    // Saves of the player's file seen so far.
    std::int64_t saves() const { return saves_; }
    // Takes the files as they are now as the ones already seen (a fresh run of the app).
    void settle(const GameState& state);

private:
    struct Signature {
        bool exists = false;
        std::uint64_t inode = 0;
        std::int64_t modified = 0;
        std::int64_t size = 0;
        bool operator==(const Signature&) const = default;
    };
    static Signature signatureOf(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::string watchedName_;
    struct Seen {
        Signature signature;
        std::string bytes;
    };
    // Whether the file changed since the last look; `seen` then holds what it holds now.
    static bool changed(const std::filesystem::path& file, Seen& seen, bool readAlways);

    Seen player_;
    Seen lastName_;
    std::int64_t saves_ = 0;
};

} // namespace radarline
