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

    // Reads at most `maxBytes` of a regular file. Anything else that exists (a folder, a FIFO, a device)
    // is Failed with what it is; the open does not wait, so a FIFO with no writer cannot hang the caller.
    static FileRead prefix(const std::filesystem::path& path, std::size_t maxBytes);

    // Also reads a FIFO, a pipe (a script given as `<(...)`) or a character device, waiting for its
    // writer as any reader of a pipe does; a folder or a block device is Failed. Reads at most
    // `maxBytes`, so an endless source such as /dev/zero costs no more than that.
    static FileRead streamPrefix(const std::filesystem::path& path, std::size_t maxBytes);
};

} // namespace radarline
