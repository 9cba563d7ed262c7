#pragma once

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace radarline {

// Where a dump goes: a file, or standard output for "-".
class OutputFile {
public:
    std::optional<std::string> open(const std::string& target, std::ostream& standardOutput);
    std::optional<std::string> close();
    bool isOpen() const { return stream_ != nullptr; }
    std::ostream& stream() { return *stream_; }

private:
    std::string target_;
    std::ofstream file_;
    std::ostream* stream_ = nullptr;
};

} // namespace radarline
