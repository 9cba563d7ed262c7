#pragma once

#include "engine/util/PrintableText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// The engine's debug log: lines that a maintainer reads and the player never sees. It keeps every
// line it was given (tests read them back) and passes each one to an optional sink, which a backend
// points at stderr or the browser console. Lines often quote a file or a player's name, so control
// characters and broken UTF-8 in them are written as escapes: one call is always one clean line.
class DebugLog {
public:
    using Sink = std::function<void(std::string_view)>;

    DebugLog() = default;
    explicit DebugLog(Sink sink) : sink_(std::move(sink)) {}

    void write(std::string_view line) {
        lines_.push_back(printableText(line));
        if (sink_) {
            sink_(lines_.back());
        }
    }

    void setSink(Sink sink) { sink_ = std::move(sink); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    Sink sink_;
    std::vector<std::string> lines_;
};

} // namespace radarline
