#pragma once

#include "engine/storage/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace radarline {

// Where a dump or a screenshot goes, picked the way a Unix user expects of an output file:
// - a missing name or a regular file is replaced atomically (AtomicFile) once the output is complete,
//   so a reader never sees half of it;
// - a character device or a FIFO, or a symbolic link to one (such as /dev/stdout on a pipe), is
//   written straight, as the shell's `>` would: it cannot be replaced, and a reader may be waiting;
// - a symbolic link to a regular file is written through, as `>` would, and keeps the link;
// - a folder, a block device or a link to nothing is refused.
class OutputTarget {
public:
    // Opens the target; a FIFO waits here for its reader. Returns what stands in the way instead.
    static std::variant<OutputTarget, std::string> open(const std::filesystem::path& path);

    OutputTarget(OutputTarget&& other) noexcept;
    OutputTarget& operator=(OutputTarget&&) = delete;
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;
    // Output never finished leaves a replaced file as it was.
    ~OutputTarget();

    std::optional<std::string> write(std::span<const std::uint8_t> bytes);
    // Puts the output in place (replace) or closes it (straight), and says if any of it failed.
    std::optional<std::string> finish();

    bool replacesAtomically() const { return replacement_.has_value(); }

    // open, write and finish in one, for output made whole in memory such as a PNG.
    static std::optional<std::string> writeWhole(const std::filesystem::path& path,
                                                 std::span<const std::uint8_t> bytes);

private:
    explicit OutputTarget(AtomicFile replacement);
    explicit OutputTarget(int descriptor);

    std::optional<AtomicFile> replacement_;
    int descriptor_ = -1;
};

} // namespace radarline
