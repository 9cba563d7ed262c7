#pragma once

#include "engine/platform/StorageSync.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// A few integers by key that outlive the app, such as whether the player has already rated the game.
// They live in one small text file in the data folder, one "key=value" line each, rewritten whole
// through AtomicFile at every change so that a cut-off write never loses the other keys.
class PreferenceStore {
public:
    // `sync`, when given, is told after each rewrite of the file (see StorageSync).
    explicit PreferenceStore(std::filesystem::path file, StorageSync* sync = nullptr);

    // The store's usual file in the app's data folder.
    static constexpr std::string_view kFileName = "Preferences.txt";
    static PreferenceStore inFolder(const std::filesystem::path& dataFolder, StorageSync* sync = nullptr) {
        return PreferenceStore(dataFolder / std::string(kFileName), sync);
    }

    // Reads the file. A missing file is an empty store and not an error. A file that cannot be read
    // leaves the store empty. Lines may end in "\r\n" as well as "\n" (a file edited on Windows). Lines
    // that are not "key=integer" (a newer version's, or the player's own notes) are not values, but
    // they are written back as they were at every rewrite; the returned message says how many there
    // are, or why the file could not be read.
    std::optional<std::string> load();

    // A key that was never set reads as `fallback`.
    int getInt(std::string_view key, int fallback = 0) const;
    bool hasKey(std::string_view key) const;

    // Keeps the value and rewrites the file: the lines read keep their order, a key already there keeps
    // its place, and a new key goes at the end. Keys are non-empty and hold no '=', line break or NUL.
    // When the file cannot be written the value is still kept for this run, and the message says why.
    std::optional<std::string> setInt(std::string_view key, int value);

    const std::filesystem::path& file() const { return file_; }

private:
    // One line of the file, in the file's order: the key of a value the store holds, or a line it does
    // not read, kept as it was (without its line end).
    struct FileLine {
        bool isValue = false;
        std::string text;
    };

    std::string serialised() const;

    std::filesystem::path file_;
    StorageSync* sync_ = nullptr;
    std::map<std::string, int, std::less<>> values_;
    std::vector<FileLine> lines_;
};

} // namespace radarline
