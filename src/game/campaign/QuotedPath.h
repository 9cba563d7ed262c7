#pragma once

#include <filesystem>
#include <string>

namespace radarline {

// A file name in quotes, for messages. Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict)
// about `"'" + str` on a temporary string.
inline std::string quotedPath(const std::filesystem::path& file) {
    std::string out;
    out += '\'';
    out += file.string();
    out += '\'';
    return out;
}

} // namespace radarline
