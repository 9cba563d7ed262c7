#pragma once

#include "engine/storage/OutputTarget.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace radarline {

// Where a dump goes: standard output for "-", otherwise an OutputTarget (a file replaced atomically
// when the run closes it, or a FIFO or a device written as the run goes).
class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::optional<std::string> open(const std::string& target, std::ostream& standardOutput);
    // Flushes and puts the output in place. Says what failed, if any of it did.
    std::optional<std::string> close();
    // Gives up on output that can no longer be complete: a file being replaced keeps what it had, and
    // nothing more is written.
    void abandon();
    bool isOpen() const { return stream_ != nullptr; }
    bool toStandardOutput() const { return toStandardOutput_; }
    std::ostream& stream() { return *stream_; }

private:
    class TargetBuffer;

    std::string target_;
    std::unique_ptr<TargetBuffer> buffer_;
    std::unique_ptr<std::ostream> fileStream_;
    std::ostream* stream_ = nullptr;
    bool toStandardOutput_ = false;
};

} // namespace radarline
