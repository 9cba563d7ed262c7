#pragma once

#include "game/state/GameState.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace radarline {

// Watches the campaign's two files. Every save replaces its file whole, so a save shows as a new file
// (another inode, time or size); each one is read back with the game's own reader at once, while the
// game state is still what was saved, and must match it.
class SaveWatch {
public:
    explicit SaveWatch(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    // Looks for saves since the last look. Returns what is wrong, if anything.
    std::optional<std::string> look(const GameState& state);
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
    Signature player_;
    Signature lastName_;
    std::int64_t saves_ = 0;
};

} // namespace radarline
