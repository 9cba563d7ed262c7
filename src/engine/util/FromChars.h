#pragma once

#include <charconv>
#include <system_error>
#include <type_traits>

namespace radarline {

// std::from_chars for floats, where the standard library has none: the browser build's libc++ (LLVM 14)
// parses only integers. Same grammar as from_chars' general format (an optional '-', digits with an
// optional point and exponent, or inf / infinity / nan; no '+', no spaces, no hex), the longest such
// prefix, and correct rounding, so a script or a --set value reads the same number in both builds.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);

// std::from_chars, with the float overload above where the library lacks one.
template <typename T> std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_same_v<T, float>) {
#if defined(__cpp_lib_to_chars)
        return std::from_chars(first, last, value);
#else
        return floatFromChars(first, last, value);
#endif
    } else {
        return std::from_chars(first, last, value);
    }
}

} // namespace radarline
