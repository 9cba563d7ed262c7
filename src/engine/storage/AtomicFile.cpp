#include "engine/storage/AtomicFile.h"

#include "engine/storage/FileKind.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace radarline {

namespace {

constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string systemError(std::string_view step) {
    return std::string(step) + ": " + std::strerror(errno);
}

std::string folderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::string(".") : folder.native();
}

// The folder's longest file name; 255 on every common file system, less on a few.
std::size_t longestName(const std::string& folder) {
    errno = 0;
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// The part of a temporary file's name before its mark: the target's name, cut short when the whole
// temporary name would be too long, and never in the middle of a UTF-8 character.
std::string temporaryStem(const std::string& targetName, std::size_t longest) {
    const std::size_t tail = AtomicFile::kTemporaryMark.size() + kRandomLetters;
    if (targetName.size() + tail <= longest) {
        return targetName;
    }
    std::size_t keep = longest > tail ? longest - tail : 0;
    while (keep > 0 && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return targetName.substr(0, keep);
}

std::string randomLetters(std::random_device& device) {
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        letters += kLetters[device() % kLetters.size()];
    }
    return letters;
}

bool isTemporaryOf(std::string_view name, std::string_view stem) {
    const std::size_t markEnd = stem.size() + AtomicFile::kTemporaryMark.size();
    if (name.size() != markEnd + kRandomLetters || !name.starts_with(stem) ||
        name.substr(stem.size(), AtomicFile::kTemporaryMark.size()) != AtomicFile::kTemporaryMark) {
        return false;
    }
    return name.substr(markEnd).find_first_not_of(kLetters) == std::string_view::npos;
}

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
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Removes the temporary files of earlier replacements of the same target that never finished (the
// process was killed, the machine lost power). One whose lock is held belongs to a write still going
// on in another process and is left alone; a lock that cannot be taken at all says nothing, so such a
// file is left too.
void sweepStaleTemporaries(const std::string& folder, const std::string& stem) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderDescriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryOf(name, stem)) {
            continue;
        }
        const int descriptor =
            ::openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderDescriptor, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        }
        ::close(descriptor);
    }
    ::closedir(listing);
}

// Locks a just-made temporary file so that other processes' sweeps leave it alone, and says whether it
// is still ours. A sweep in another process may have opened it between its creation and this lock: a
// lock it holds, or a lock it held and let go of once it had removed the name, both mean the name now
// belongs to that sweep. Where locks are not to be had at all (some network file systems) no sweep can
// take one either, so the file is ours unlocked, as long as its name still leads to it.
bool claimTemporary(int descriptor, const std::filesystem::path& temporary) {
    int locked = 0;
    while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0 && errno == EWOULDBLOCK) {
        return false;
    }
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      descriptor_(other.descriptor_), appendError_(std::move(other.appendError_)) {
    other.descriptor_ = -1;
}

AtomicFile::~AtomicFile() {
    abandon();
}

void AtomicFile::abandon() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        ::unlink(temporary_.c_str());
        descriptor_ = -1;
    }
}

std::variant<AtomicFile, std::string> AtomicFile::begin(const std::filesystem::path& target) {
    // The system's calls end a path at its first NUL, which would write some other file than the one
    // named.
    if (target.native().find('\0') != std::string::npos) {
        return std::string("the file name holds a NUL character");
    }
    if (!target.has_filename()) {
        return std::string("the path names a folder, not a file");
    }

    std::optional<mode_t> keptMode;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            return "it is " + describeFileKind(existing.st_mode) +
                   ", not a regular file; only a regular file " + "is replaced";
        }
        keptMode = existing.st_mode & 0777 & ~static_cast<mode_t>(S_IWOTH);
    }
    // Any other trouble finding the target (a missing folder, no access) shows when the temporary file
    // cannot be made next to it.

    // Same folder as the target, so that the rename never crosses file systems.
    const std::string folder = folderOf(target);
    const std::string stem = temporaryStem(target.filename().native(), longestName(folder));
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary =
            target.parent_path() / (stem + std::string(kTemporaryMark) + randomLetters(device));
        // 0666 less the umask: the permissions the folder's owner gives new files.
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return systemError("creating a temporary file next to it");
        }
        if (!claimTemporary(descriptor, temporary)) {
            // Another process's sweep took the new file for a leftover in the instant before it was
            // locked, and removes it: it is not ours to write or to remove, so another name is tried.
            ::close(descriptor);
            continue;
        }
        AtomicFile file(target, std::move(temporary), descriptor);
        if (keptMode && ::fchmod(descriptor, *keptMode) != 0) {
            return systemError("setting the temporary file's permissions");
        }
        return file;
    }
    return std::string("creating a temporary file next to it: every name tried is taken");
}

std::optional<std::string> AtomicFile::append(std::span<const std::uint8_t> bytes) {
    if (descriptor_ < 0) {
        return std::string("the file is no longer open");
    }
    if (appendError_) {
        return appendError_;
    }
    appendError_ = writeAll(descriptor_, bytes);
    return appendError_;
}

std::optional<std::string> AtomicFile::commit(const BeforeReplace& beforeReplace, StorageSync* sync) {
    if (descriptor_ < 0) {
        return std::string("the file is no longer open");
    }
    auto fail = [this](std::string message) -> std::optional<std::string> {
        abandon();
        return message;
    };
    // Part of the content is missing (a full disk): putting it in place would lose the old file for
    // a cut-off new one.
    if (appendError_) {
        return fail(*appendError_);
    }
    if (::fsync(descriptor_) != 0) {
        return fail(systemError("flushing the temporary file"));
    }
    if (beforeReplace) {
        if (auto error = beforeReplace(temporary_)) {
            return fail(*error);
        }
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(systemError("replacing the file"));
    }
    const std::string folder = folderOf(target_);
    syncFolder(folder);
    sweepStaleTemporaries(folder, temporaryStem(target_.filename().native(), longestName(folder)));
    // The content is on disk and in place: whatever close says now cannot change that.
    ::close(descriptor_);
    descriptor_ = -1;
    if (sync != nullptr) {
        sync->fileReplaced(target_);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::write(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> content,
                                             const BeforeReplace& beforeReplace, StorageSync* sync) {
    auto begun = begin(target);
    if (auto* error = std::get_if<std::string>(&begun)) {
        return *error;
    }
    AtomicFile& file = std::get<AtomicFile>(begun);
    if (auto error = file.append(content)) {
        return error;
    }
    return file.commit(beforeReplace, sync);
}

} // namespace radarline
