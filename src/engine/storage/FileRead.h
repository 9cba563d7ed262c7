#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace radarline {

// The first bytes of a small file, or why there are none. A missing file is told apart from one that
// exists but cannot be read, since callers treat the first as "nothing saved yet".
struct FileRead {
    enum class Status { Read, Missing, Failed };

    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes;
    // True when the file holds more than was read.
    bool truncated = false;
    std::string error;

    // Reads at most `maxBytes`, so a huge or endless file (a device, a pipe) costs no more than that.
    static FileRead prefix(const std::filesystem::path& path, std::size_t maxBytes);
};

} // namespace radarline
