#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// One step through bytes that should be UTF-8: either a whole well-formed character, or the longest
// start of one that cannot be completed (a stray continuation byte, a cut-off sequence, an overlong
// form, a surrogate, a code point past U+10FFFF). Stepping by the ill-formed parts too, one replacement
// each, is the Unicode standard's recommended way to repair text.
struct Utf8Step {
    std::size_t length = 1;
    bool wellFormed = true;
};

// The step at `at`, which must be inside `text`.
Utf8Step utf8StepAt(std::string_view text, std::size_t at);

// The code point of a well-formed character of `length` bytes at `at`.
char32_t utf8CodePointAt(std::string_view text, std::size_t at, std::size_t length);

// Appends `code` (a scalar value: at most U+10FFFF, no surrogate) in UTF-8.
void appendUtf8(std::string& out, char32_t code);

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
