#pragma once

#include "engine/DebugLog.h"
#include "engine/storage/AtomicFile.h"

#include <filesystem>

namespace radarline {

// Where the campaign's files live and where their troubles are told.
struct SaveContext {
    std::filesystem::path dataFolder;
    DebugLog& log;
    // Passed to every file write; tests use it to cut a save off between writing and replacing.
    AtomicFile::BeforeReplace beforeReplace{};
    // Told after each file the campaign replaces (see StorageSync); none on a desktop disk.
    StorageSync* storageSync = nullptr;
};

} // namespace radarline
