#include "app/OutputFile.h"

namespace radarline {

std::optional<std::string> OutputFile::open(const std::string& target, std::ostream& standardOutput) {
    target_ = target;
    if (target == "-") {
        stream_ = &standardOutput;
        return std::nullopt;
    }
    file_.open(target, std::ios::binary | std::ios::trunc);
    if (!file_) {
        return "cannot write '" + target + "'";
    }
    stream_ = &file_;
    return std::nullopt;
}

std::optional<std::string> OutputFile::close() {
    if (stream_ == nullptr) {
        return std::nullopt;
    }
    stream_->flush();
    const bool ok = static_cast<bool>(*stream_);
    if (file_.is_open()) {
        file_.close();
    }
    stream_ = nullptr;
    if (!ok) {
        return "writing '" + target_ + "' failed";
    }
    return std::nullopt;
}

} // namespace radarline
