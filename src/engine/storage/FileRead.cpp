/*
 * Both public readers go through readPrefix() and differ only in the kinds of file they accept. It
 * opens the path, checks the kind on the open descriptor, then reads in chunks to one byte past
 * the limit, so that a longer source can be marked truncated. A path that does not exist or holds
 * a NUL comes back as Missing; other trouble gives Failed with a reason and no bytes.
 */
#include "engine/storage/FileRead.h"

#include "engine/storage/FileKind.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace radarline {

namespace {

FileRead failedBecause(std::string reason) {
    FileRead result;
    result.status = FileRead::Status::Failed;
    result.error = std::move(reason);
    return result;
}

// Reads errno, so call it before anything else can overwrite that.
FileRead failed(std::string_view step) {
    return failedBecause(std::string(step) + ": " + std::strerror(errno));
}

// Closes the descriptor on every return path; a copy would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

enum class Accept { RegularOnly, Streams };

FileRead readPrefix(const std::filesystem::path& path, std::size_t maxBytes, Accept accept) {
    if (path.native().find('\0') != std::string::npos) {
        // No file can have such a name.
        return FileRead{};
    }
    // Without O_NONBLOCK, opening a FIFO waits for a writer: wanted for streams, but a
    // regular-only read must get past the open to refuse it.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (accept == Accept::RegularOnly ? O_NONBLOCK : 0);
    Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return FileRead{};
        }
        return failed("opening");
    }
    struct stat info {};
    // Asking the descriptor, not the path, ensures the file checked is the one read.
    if (::fstat(file.get(), &info) != 0) {
        return failed("looking at the file");
    }
    const bool regular = S_ISREG(info.st_mode);
    const bool stream = S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode);
    if (!regular && !(accept == Accept::Streams && stream)) {
        return failedBecause("it is " + describeFileKind(info.st_mode) +
                             (accept == Accept::Streams ? ", not a file, a pipe or a character device"
                                                        : ", not a regular file"));
    }

    FileRead result;
    result.status = FileRead::Status::Read;
    // One byte past the limit tells a file of exactly maxBytes from a longer one.
    const std::size_t wanted = maxBytes + 1;
    std::uint8_t chunk[4096];
    while (result.bytes.size() < wanted) {
        // With maxBytes 5000, a longer regular file is typically asked for 4096 bytes, then 905;
        // the 5001st is cut off below and sets truncated.
        const std::size_t ask = std::min(sizeof chunk, wanted - result.bytes.size());
        const ssize_t got = ::read(file.get(), chunk, ask);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed("reading");
        }
        if (got == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    }
    if (result.bytes.size() > maxBytes) {
        result.bytes.resize(maxBytes);
        result.truncated = true;
    }
    return result;
}

} // namespace

FileRead FileRead::prefix(const std::filesystem::path& path, std::size_t maxBytes) {
    return readPrefix(path, maxBytes, Accept::RegularOnly);
}

FileRead FileRead::streamPrefix(const std::filesystem::path& path, std::size_t maxBytes) {
    return readPrefix(path, maxBytes, Accept::Streams);
}

} // namespace radarline
