#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

} // namespace radarline
