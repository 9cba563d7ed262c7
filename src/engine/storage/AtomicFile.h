#pragma once

#include "engine/platform/StorageSync.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace radarline {

// Replaces a file's whole content so that a reader sees either the old content or the new one, never
// a mix: the new bytes go to a fresh file in the same folder, are flushed to the disk, and that file is
// then renamed over the target. A crash at any moment leaves the target as it was or as it is meant to
// be; at worst a stray temporary file stays behind next to it, and the next replace of the same target
// removes it.
//
// Only a regular file is ever replaced. A target that exists as anything else (a folder, a symbolic
// link, a device, a FIFO, a socket) is refused untouched: a rename would put a plain file in its place
// and cut it loose from whatever it stood for.
//
// A new file gets the permissions the folder gives new files (0666 less the umask); a replaced one
// keeps its own, except that it is never made writable by everyone.
class AtomicFile {
public:
    // Runs once the new content is safely on disk in the temporary file and before it replaces the
    // target. Returning a message abandons the write as failed. This is the seam through which tests
    // stand in for a crash or a refused rename at the worst possible moment.
    using BeforeReplace = std::function<std::optional<std::string>(const std::filesystem::path& temporary)>;

    // Temporary files are named "<target's name>.tmp-" and six letters or digits. A target name so long
    // that this would pass the folder's longest file name is cut short first, so every name the folder
    // takes for a target works; the stale-file sweep treats the cut name the same way.
    static constexpr std::string_view kTemporaryMark = ".tmp-";

    // Starts a replacement: checks the target and opens its temporary file. Returns what stands in the
    // way instead.
    static std::variant<AtomicFile, std::string> begin(const std::filesystem::path& target);

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // A replacement never committed leaves the target as it was and removes its temporary file.
    ~AtomicFile();

    // Once an append has failed, every later one fails the same way and commit() refuses.
    std::optional<std::string> append(std::span<const std::uint8_t> bytes);
    // Flushes the temporary file to disk, renames it over the target and removes temporary files that
    // earlier, interrupted replacements of the same target left behind. On failure (an append that
    // failed included) the target is untouched and the temporary file is removed. After a success
    // `sync`, when given, is told of the replaced file.
    std::optional<std::string> commit(const BeforeReplace& beforeReplace = {}, StorageSync* sync = nullptr);

    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // begin, append and commit in one. Returns nothing on success, or a message saying which step
    // failed and why.
    static std::optional<std::string> write(const std::filesystem::path& target,
                                            std::span<const std::uint8_t> content,
                                            const BeforeReplace& beforeReplace = {},
                                            StorageSync* sync = nullptr);

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int descriptor);
    void abandon();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    // Open, and locked, from just after creation until the rename: a locked temporary file belongs to a
    // write in progress, so the sweep of another process leaves it alone. A temporary file that another
    // sweep takes before the lock is given up for a new one, so no write fails for another's sweep.
    int descriptor_ = -1;
    std::optional<std::string> appendError_;
};

} // namespace radarline
