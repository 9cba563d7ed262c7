#pragma once

#include <charconv>
#include <system_error>

namespace radarline {

// std::to_chars for floating point, where the standard library has none: the browser build's libc++
// (LLVM 14) formats only integers. The same text as to_chars: the shortest digits that read back to the
// same value, written fixed or in scientific form, whichever is shorter (fixed on a tie); and fixed with
// a given precision. The dumps then read the same in both builds.
std::to_chars_result floatToChars(char* first, char* last, float value);
std::to_chars_result floatToChars(char* first, char* last, double value);
std::to_chars_result fixedToChars(char* first, char* last, double value, int precision);

template <typename T> std::to_chars_result toChars(char* first, char* last, T value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return floatToChars(first, last, value);
#endif
}

inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
    return fixedToChars(first, last, value, precision);
#endif
}

} // namespace radarline
