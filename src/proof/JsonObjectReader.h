#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// One member of a JSON object's top level: a number as it was written, a string decoded, or any other
// value (true, false, null, an array, an object), checked and left out.
struct JsonMember {
    enum class Kind { Number, String, Other };
    Kind kind = Kind::Other;
    std::string text;
};

// Reads one JSON object (the answer of a small API, a file beside it) strictly: the whole text must be
// one object, with nothing but white space after it; nesting deeper than 32 levels, a repeated member
// name and text longer than 64 KiB are refused. Says what is wrong, and where, in `error`.
std::optional<std::map<std::string, JsonMember, std::less<>>> readJsonObject(std::string_view json,
                                                                             std::string& error);

} // namespace radarline
