#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// The little UTF-8 handling text editing needs: counting and removing whole characters (code points),
// never single bytes, so that a backspace after "ž" does not leave half of it behind.
struct Utf8 {
    // Code points in `text`; a stray continuation byte is not counted.
    static std::size_t length(std::string_view text);
    // Removes the last code point; false when the text is empty.
    static bool popBack(std::string& text);
    // The first `count` code points of `text`.
    static std::string prefix(std::string_view text, std::size_t count);
    // The well-formed, printable code points of typed text, one string each. Malformed sequences and
    // control characters are dropped: a single-line field has no use for them and they would reach the
    // font renderer and the save files.
    static std::vector<std::string> printableCodePoints(std::string_view typed);
};

} // namespace radarline
