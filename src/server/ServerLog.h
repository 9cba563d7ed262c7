#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace radarline::server {

// The server's log: one line per event, whole lines even from many threads. What comes from outside
// (paths, names) is written with control characters and bytes that are not UTF-8 escaped, so nothing
// logged can act on a terminal or split a line. Tokens and secrets are never handed to it.
class ServerLog {
public:
    explicit ServerLog(std::ostream& out) : out_(out) {}
    void line(std::string_view text);
    static std::string printable(std::string_view text);

private:
    std::mutex mutex_;
    std::ostream& out_;
};

} // namespace radarline::server
