#include "engine/util/FromChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace radarline {

namespace {

bool startsWithWord(const char* at, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - at) < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(at[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// Where the longest number from_chars would take ends, or `first` when there is none.
const char* numberEnd(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') {
        ++at;
    }
    if (startsWithWord(at, last, "infinity")) {
        return at + 8;
    }
    if (startsWithWord(at, last, "inf")) {
        return at + 3;
    }
    if (startsWithWord(at, last, "nan")) {
        const char* end = at + 3;
        // nan(chars): taken only when the parenthesis closes.
        if (end != last && *end == '(') {
            const char* inner = end + 1;
            while (inner != last && (std::isalnum(static_cast<unsigned char>(*inner)) || *inner == '_')) {
                ++inner;
            }
            if (inner != last && *inner == ')') {
                return inner + 1;
            }
        }
        return end;
    }
    bool digits = false;
    while (at != last && digit(*at)) {
        ++at;
        digits = true;
    }
    if (at != last && *at == '.') {
        ++at;
        while (at != last && digit(*at)) {
            ++at;
            digits = true;
        }
    }
    if (!digits) {
        return first;
    }
    // An exponent counts only with at least one digit.
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent != last && digit(*exponent)) {
            while (exponent != last && digit(*exponent)) {
                ++exponent;
            }
            at = exponent;
        }
    }
    return at;
}

} // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    const char* end = numberEnd(first, last);
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    // The grammar is checked above, so strtof sees only what from_chars would take: no leading space,
    // sign or hex form can reach it. Its rounding is exact.
    const std::string text(first, end);
    errno = 0;
    char* parsedEnd = nullptr;
    const float parsed = std::strtof(text.c_str(), &parsedEnd);
    if (parsedEnd != text.c_str() + text.size()) {
        return {first, std::errc::invalid_argument};
    }
    // strtof also says ERANGE for a number that comes out subnormal, which from_chars reads as it is;
    // only one that rounds to zero or past the largest float is out of range.
    if (errno == ERANGE && (parsed == 0.0f || std::isinf(parsed))) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc{}};
}

} // namespace radarline
