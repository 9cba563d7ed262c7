#include "app/OutputFile.h"

#include <array>
#include <cstdint>
#include <streambuf>

namespace radarline {

// Passes an ostream's bytes on to an OutputTarget in large chunks, and keeps the first failure for
// close() to report.
class OutputFile::TargetBuffer : public std::streambuf {
public:
    explicit TargetBuffer(OutputTarget target) : target_(std::move(target)) {
        setp(chunk_.data(), chunk_.data() + chunk_.size());
    }

    // Output that did not all get out is never put in place: the target then keeps what it had.
    std::optional<std::string> finish() {
        if (!pass()) {
            return error_;
        }
        return target_.finish();
    }

protected:
    int_type overflow(int_type c) override {
        if (!pass()) {
            return traits_type::eof();
        }
        // A successful pass() has just emptied the chunk, so there is room for the character that
        // did not fit. A call with eof carries no character and only flushes.
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return pass() ? 0 : -1; }

private:
    bool pass() {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        if (size > 0 && !error_) {
            error_ = target_.write({reinterpret_cast<const std::uint8_t*>(pbase()), size});
        }
        // The chunk is emptied even after a failure. Later bytes are then dropped, since error_
        // blocks further writes and keeps the first message.
        setp(chunk_.data(), chunk_.data() + chunk_.size());
        return !error_;
    }

    OutputTarget target_;
    std::array<char, 64 * 1024> chunk_{};
    std::optional<std::string> error_;
};

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() = default;

std::optional<std::string> OutputFile::open(const std::string& target, std::ostream& standardOutput) {
    target_ = target;
    if (target == "-") {
        stream_ = &standardOutput;
        toStandardOutput_ = true;
        return std::nullopt;
    }
    auto opened = OutputTarget::open(target);
    if (auto* error = std::get_if<std::string>(&opened)) {
        return "cannot write '" + target + "': " + *error;
    }
    buffer_ = std::make_unique<TargetBuffer>(std::get<OutputTarget>(std::move(opened)));
    fileStream_ = std::make_unique<std::ostream>(buffer_.get());
    stream_ = fileStream_.get();
    return std::nullopt;
}

std::optional<std::string> OutputFile::close() {
    if (stream_ == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> error;
    if (buffer_) {
        error = buffer_->finish();
    } else {
        stream_->flush();
        if (!*stream_) {
            stream_ = nullptr;
            return std::string("the dump could not be written to standard output");
        }
    }
    // The stream holds a raw pointer to the buffer, so it goes first.
    fileStream_.reset();
    buffer_.reset();
    stream_ = nullptr;
    if (error) {
        return "writing '" + target_ + "' failed: " + *error;
    }
    return std::nullopt;
}

void OutputFile::abandon() {
    if (toStandardOutput_ && stream_ != nullptr) {
        // What already went out cannot be taken back; it goes out whole.
        stream_->flush();
    }
    // The target's replacement, never finished, removes its temporary file and leaves the file as it was.
    fileStream_.reset();
    buffer_.reset();
    stream_ = nullptr;
}

} // namespace radarline
