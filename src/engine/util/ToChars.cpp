/*
 * Formats floating-point numbers with printf, in the style of std::to_chars. For the shortest
 * form, shortestDigits finds the digits and exponent, fixedForm and scientificForm lay them out,
 * and the shorter text wins; a given precision goes straight to printf. Both paths end in copyOut,
 * which writes the whole text or nothing and adds no terminating null.
 */
#include "engine/util/ToChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace radarline {

namespace {

std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// The shortest digits that read back as `value` (printf rounds exactly, so the first length that
// round-trips gives the closest such digits), as the digit string and the decimal exponent of its first
// digit.
template <typename T> void shortestDigits(T value, std::string& digits, int& exponent) {
    // 9 significant digits always identify a float and 17 a double, so the last precision can be
    // taken without a match.
    constexpr int kMaxDigits = sizeof(T) == 4 ? 9 : 17;
    char buffer[64];
    for (int precision = 0; precision < kMaxDigits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        // A float must be read back as a float: 0.1f matches at "1e-01", but compared as a double
        // it would need many more digits.
        const bool same = sizeof(T) == 4 ? std::strtof(buffer, nullptr) == static_cast<float>(value)
                                         : std::strtod(buffer, nullptr) == static_cast<double>(value);
        if (same || precision == kMaxDigits - 1) {
            break;
        }
    }
    // buffer holds d.ddde±XX
    const char* e = std::strchr(buffer, 'e');
    digits.clear();
    for (const char* c = buffer; c != e; ++c) {
        if (*c != '.') {
            digits += *c;
        }
    }
    exponent = std::atoi(e + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

// `exponent` is the power of ten of the first digit. Digits "15" with exponent -3 give 0.0015, and
// "125" with exponent 1 gives 12.5.
std::string fixedForm(double magnitude, const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (exponent + 1 >= count) {
        // A whole number: of the digit strings as short as this one, to_chars writes the closest, which
        // is the value's own integer digits rather than the shortest digits padded with zeros.
        const int size = std::snprintf(nullptr, 0, "%.0f", magnitude);
        // The extra place is for the null that snprintf writes; it is dropped again below.
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(text.data(), text.size(), "%.0f", magnitude);
        text.pop_back();
        return text;
    }
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string scientificForm(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits: 5 becomes e+05, 100 becomes e+100.
    if (magnitude < 10) {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

template <typename T> std::to_chars_result shortest(char* first, char* last, T value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        // Zero is handled apart, and signbit is used because -0 does not compare below 0.
        text = std::signbit(value) ? "-0" : "0";
    } else {
        std::string digits;
        int exponent = 0;
        shortestDigits(std::fabs(value), digits, exponent);
        const std::string fixed = fixedForm(std::fabs(static_cast<double>(value)), digits, exponent);
        const std::string scientific = scientificForm(digits, exponent);
        text = std::signbit(value) ? "-" : "";
        // 10000 ties with 1e+04 at five characters and stays fixed; 100000 is longer than 1e+05
        // and turns scientific.
        text += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    return copyOut(first, last, text);
}

} // namespace

std::to_chars_result floatToChars(char* first, char* last, float value) {
    return shortest(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, double value) {
    return shortest(first, last, value);
}

std::to_chars_result fixedToChars(char* first, char* last, double value, int precision) {
    // The first call only measures, since a large double can need over 300 digits.
    const int size = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (size < 0) {
        return {last, std::errc::value_too_large};
    }
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    text.pop_back();
    return copyOut(first, last, text);
}

} // namespace radarline
