#pragma once

#include <filesystem>

namespace radarline {

// Implemented by a backend whose files do not last by themselves. It is told after every file that has
// been replaced whole, so that it can write the data folder through to lasting storage: the browser
// keeps the game's files in memory and copies them to IndexedDB only when asked. A desktop disk needs
// nothing, so desktop runs pass none.
class StorageSync {
public:
    virtual ~StorageSync() = default;
    virtual void fileReplaced(const std::filesystem::path& file) = 0;
};

} // namespace radarline
