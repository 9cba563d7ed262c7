#include "engine/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace radarline {

namespace {

FileRead failed(std::string_view step) {
    FileRead result;
    result.status = FileRead::Status::Failed;
    result.error = std::string(step) + ": " + std::strerror(errno);
    return result;
}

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

} // namespace

FileRead FileRead::prefix(const std::filesystem::path& path, std::size_t maxBytes) {
    if (path.native().find('\0') != std::string::npos) {
        // No file can have such a name.
        return FileRead{};
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return FileRead{};
        }
        return failed("opening");
    }

    FileRead result;
    result.status = Status::Read;
    // One byte past the limit tells a file of exactly maxBytes from a longer one.
    const std::size_t wanted = maxBytes + 1;
    std::uint8_t chunk[4096];
    while (result.bytes.size() < wanted) {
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

} // namespace radarline
