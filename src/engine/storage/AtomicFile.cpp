#include "engine/storage/AtomicFile.h"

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

bool containsNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// Closes the descriptor and removes the temporary file unless the write got as far as the rename.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pathTemplate) : path_(std::move(pathTemplate)) {
        descriptor_ = ::mkstemp(path_.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close();
        if (!renamed_ && descriptor_ != -1) {
            ::unlink(path_.c_str());
        }
    }

    bool opened() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    const std::string& path() const { return path_; }
    void markRenamed() { renamed_ = true; }

    bool close() {
        if (descriptor_ < 0) {
            return true;
        }
        const int result = ::close(descriptor_);
        descriptor_ = -2;
        return result == 0;
    }

private:
    std::string path_;
    // -1: never created, so nothing to remove; -2: created and closed.
    int descriptor_ = -1;
    bool renamed_ = false;
};

std::optional<std::string> writeAll(int descriptor, std::span<const std::uint8_t> content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(descriptor, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemError("writing the temporary file");
        }
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// The rename itself only lasts a power cut once the folder's entry is on disk too. A folder that cannot
// be opened or synced (some file systems refuse) does not make the write fail: the content is already
// in place for every reader.
// mkstemp makes the file readable by its owner only; a replaced file keeps the permissions it had, and
// a new one gets the usual ones for a data file.
bool matchPermissions(int descriptor, const std::filesystem::path& target) {
    struct stat existing {};
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    return ::fchmod(descriptor, mode) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::optional<std::string> AtomicFile::write(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> content,
                                             const BeforeReplace& beforeReplace, StorageSync* sync) {
    // The system's calls end a path at its first NUL, which would write some other file than the one
    // named.
    if (containsNul(target.native())) {
        return std::string("the file name holds a NUL character");
    }
    if (!target.has_filename()) {
        return std::string("the path names a folder, not a file");
    }

    // Same folder as the target, so that the rename never crosses file systems.
    TemporaryFile temporary(target.native() + ".tmp-XXXXXX");
    if (!temporary.opened()) {
        return systemError("creating a temporary file next to it");
    }
    if (!matchPermissions(temporary.descriptor(), target)) {
        return systemError("setting the temporary file's permissions");
    }
    if (auto error = writeAll(temporary.descriptor(), content)) {
        return error;
    }
    if (::fsync(temporary.descriptor()) != 0) {
        return systemError("flushing the temporary file");
    }
    if (!temporary.close()) {
        return systemError("closing the temporary file");
    }
    if (beforeReplace) {
        if (auto error = beforeReplace(temporary.path())) {
            return error;
        }
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        return systemError("replacing the file");
    }
    temporary.markRenamed();
    syncFolder(target.parent_path());
    if (sync != nullptr) {
        sync->fileReplaced(target);
    }
    return std::nullopt;
}

} // namespace radarline
