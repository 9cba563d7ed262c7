#pragma once

#include "engine/platform/StorageSync.h"

namespace radarline {

// The browser's data folder lives in memory, copied from IndexedDB when the page starts. After every
// replaced file this asks the page to copy the folder back (Emscripten's FS.syncfs), so that a save or
// a preference is still there after a reload, a closed tab or a phone that drops the page. The page
// runs one copy at a time and repeats it once if more files changed meanwhile.
class WebStorageSync : public StorageSync {
public:
    void fileReplaced(const std::filesystem::path& file) override;
};

} // namespace radarline
