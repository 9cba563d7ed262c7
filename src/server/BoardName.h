#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline::server {

// A board by its name in the API: "daily/<day number>", "weekly/<YYYY-Www>" or "campaign".
struct BoardName {
    enum class Kind { Daily, Weekly, Campaign };
    Kind kind = Kind::Campaign;
    long long day = 0; // Daily
    std::string week;  // Weekly

    static std::optional<BoardName> parse(std::string_view text);
    std::string text() const;
};

} // namespace radarline::server
