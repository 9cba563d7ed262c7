#pragma once

#include "engine/platform/StorageSync.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace radarline {

// Replaces a file's whole content so that a reader sees either the old content or the new one, never
// a mix: the new bytes go to a fresh file in the same folder, are flushed to the disk, and that file is
// then renamed over the target. A crash at any moment leaves the target as it was or as it is meant to
// be; at worst a stray temporary file stays behind next to it.
class AtomicFile {
public:
    // Runs once the new content is safely on disk in the temporary file and before it replaces the
    // target. Returning a message abandons the write as failed. This is the seam through which tests
    // stand in for a crash or a refused rename at the worst possible moment.
    using BeforeReplace = std::function<std::optional<std::string>(const std::filesystem::path& temporary)>;

    // Returns nothing on success, or a message saying which step failed and why. On failure the target
    // is untouched and the temporary file is removed. After a success `sync`, when given, is told of the
    // replaced file.
    static std::optional<std::string> write(const std::filesystem::path& target,
                                            std::span<const std::uint8_t> content,
                                            const BeforeReplace& beforeReplace = {},
                                            StorageSync* sync = nullptr);
};

} // namespace radarline
