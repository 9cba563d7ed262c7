/*
 * Sends output down one of two routes: an AtomicFile that replaces the name on commit, or a
 * descriptor written directly. open inspects the path and builds a target holding exactly one of
 * them, and write and finish branch on which is set. finish clears it, so a target with neither
 * counts as finished. Failures come back as text, and an empty optional means success.
 */
#include "engine/storage/OutputTarget.h"

#include "engine/storage/FileKind.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace radarline {

namespace {

std::string systemError(std::string_view step) {
    return std::string(step) + ": " + std::strerror(errno);
}

std::string refused(mode_t mode) {
    return "it is " + describeFileKind(mode) + "; output goes to a file, a FIFO or a character device";
}

} // namespace

OutputTarget::OutputTarget(AtomicFile replacement) : replacement_(std::move(replacement)) {}

OutputTarget::OutputTarget(int descriptor) : descriptor_(descriptor) {}

// A moved-from optional still counts as filled, so it is reset here. The -1 keeps the source's
// destructor from closing the descriptor this object now owns.
OutputTarget::OutputTarget(OutputTarget&& other) noexcept
    : replacement_(std::move(other.replacement_)), descriptor_(other.descriptor_) {
    other.replacement_.reset();
    other.descriptor_ = -1;
}

OutputTarget::~OutputTarget() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::variant<OutputTarget, std::string> OutputTarget::open(const std::filesystem::path& path) {
    // c_str() ends at the first NUL for the system calls, so "a\0b" would open "a".
    if (path.native().find('\0') != std::string::npos) {
        return std::string("the file name holds a NUL character");
    }
    struct stat named {};
    // lstat looks at the link itself. With stat, a link to a regular file would enter this branch
    // and not be written through.
    if (::lstat(path.c_str(), &named) != 0 || S_ISREG(named.st_mode)) {
        // Missing, a plain file, or not reachable: AtomicFile says which.
        auto replacement = AtomicFile::begin(path);
        if (auto* error = std::get_if<std::string>(&replacement)) {
            return *error;
        }
        return OutputTarget(std::get<AtomicFile>(std::move(replacement)));
    }
    struct stat reached = named;
    if (S_ISLNK(named.st_mode) && ::stat(path.c_str(), &reached) != 0) {
        return errno == ENOENT ? std::string("it is a symbolic link to nothing")
                               : systemError("following the symbolic link");
    }
    if (!S_ISREG(reached.st_mode) && !S_ISCHR(reached.st_mode) && !S_ISFIFO(reached.st_mode)) {
        return refused(reached.st_mode);
    }
    // Straight to it. O_TRUNC only matters for a regular file behind a link, as with the shell's `>`.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    // Without O_CREAT, a name that vanished after the checks ends here as an error instead of
    // becoming a new plain file.
    if (descriptor < 0) {
        return systemError("opening");
    }
    return OutputTarget(descriptor);
}

std::optional<std::string> OutputTarget::write(std::span<const std::uint8_t> bytes) {
    if (replacement_) {
        return replacement_->append(bytes);
    }
    if (descriptor_ < 0) {
        return std::string("the output is already finished");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The system may take fewer bytes than offered: if 4096 of 10000 go, the next round offers
        // the remaining 5904 from offset 4096.
        const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal arrived before anything was transferred, so the same range is offered
            // again.
            if (errno == EINTR) {
                continue;
            }
            return systemError("writing");
        }
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

std::optional<std::string> OutputTarget::finish() {
    if (replacement_) {
        auto error = replacement_->commit();
        // Dropped even when commit failed, so a second finish has nothing to do and a later write
        // is turned down.
        replacement_.reset();
        return error;
    }
    if (descriptor_ < 0) {
        return std::nullopt;
    }
    const int result = ::close(descriptor_);
    // Forgotten whatever close returned: the destructor would otherwise close the number again,
    // when it may already belong to another file.
    descriptor_ = -1;
    if (result != 0) {
        return systemError("closing");
    }
    return std::nullopt;
}

std::optional<std::string> OutputTarget::writeWhole(const std::filesystem::path& path,
                                                    std::span<const std::uint8_t> bytes) {
    auto opened = open(path);
    if (auto* error = std::get_if<std::string>(&opened)) {
        return *error;
    }
    OutputTarget& target = std::get<OutputTarget>(opened);
    // A failed write skips finish, so the target is destroyed unfinished on return.
    if (auto error = target.write(bytes)) {
        return error;
    }
    return target.finish();
}

} // namespace radarline
