#include "engine/util/NumberFormat.h"
#include "engine/util/ToChars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace radarline {

namespace {

// The three spaces and marks that regional settings group digits with.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";           // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view kRightQuote = "\xE2\x80\x99";         // U+2019

// More places than anyone shows; also keeps the digit buffer bounded.
constexpr int kMaxDecimals = 20;

std::string normalisedTag(const std::string& tag) {
    std::string out;
    out.reserve(tag.size());
    for (char c : tag) {
        if (c == '_') {
            out.push_back('-');
        } else if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c == '.' || c == '@') {
            // "de_DE.UTF-8", "sr_RS@latin": the encoding and variant say nothing about digits.
            break;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool isOneOf(std::string_view language, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), language) != set.end();
}

// The exact decimal expansion of a finite, non-negative double as "<int digits>.<fraction digits>",
// with at least `minFraction` fraction digits. A double is m * 2^e with a 53-bit m, so its fraction
// ends after at most 53 - exp binary places, and as many decimal ones: asking for that many digits
// makes the conversion exact, and to_chars renders exactly what it is asked for.
std::string exactDigits(double magnitude, int minFraction) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int fractionDigits = std::max(minFraction, std::clamp(53 - exponent, 0, 1100));
    // 309 integer digits at most, the point, the fraction.
    std::array<char, 1500> buffer{};
    const auto result = toCharsFixed(buffer.data(), buffer.data() + buffer.size(), magnitude, fractionDigits);
    if (result.ec != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), result.ptr);
}

// Adds one to the last digit of a string of decimal digits, carrying leftwards.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string grouped(const std::string& integerDigits, const std::string& separator) {
    std::string out;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            out += separator;
        }
        out.push_back(integerDigits[i]);
    }
    return out;
}

// The digits of a magnitude under 2^52 at up to two places, rounded half away from zero, in integer
// arithmetic: the head-up display shows such numbers every fixed step. The magnitude is m * 2^-shift
// exactly (a 53-bit m), so m * 10^places shifted right is the truncated value in hundredths, and the
// bits shifted out are the exact rest: half a unit or more rounds up, as the next decimal digit being
// 5 or more does. False, and nothing written, when the value is outside that range.
constexpr int kFastMaxDecimals = 2;

bool fastDigits(double magnitude, int decimals, std::string& integerDigits, std::string& fraction,
                bool& allZero) {
    if (decimals > kFastMaxDecimals || !(magnitude < 4503599627370496.0)) {
        return false;
    }
    constexpr std::uint64_t kPowers[kFastMaxDecimals + 1] = {1, 10, 100};
    std::uint64_t units = 0;
    if (magnitude > 0) {
        int exponent = 0;
        const double mantissa = std::frexp(magnitude, &exponent);
        const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
        const int shift = 53 - exponent;
        const std::uint64_t scaled = m * kPowers[decimals];
        if (shift < 64) {
            units = scaled >> shift;
            const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
            if (rest >= (std::uint64_t{1} << (shift - 1))) {
                ++units;
            }
        }
    }
    allZero = units == 0;
    std::array<char, 24> buffer{};
    const std::uint64_t whole = units / kPowers[decimals];
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole).ptr;
    integerDigits.assign(buffer.data(), end);
    fraction.assign(static_cast<std::size_t>(decimals), '0');
    std::uint64_t part = units % kPowers[decimals];
    for (int i = decimals - 1; i >= 0; --i, part /= 10) {
        fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + part % 10);
    }
    return true;
}

} // namespace

NumberLocale NumberLocale::forLanguage(const std::string& tag) {
    const std::string full = normalisedTag(tag);
    const std::string language = full.substr(0, full.find('-'));
    const std::string region = full.find('-') == std::string::npos ? "" : full.substr(full.find('-') + 1);

    if (language == "de" && (region == "ch" || region == "li")) {
        return {std::string(kRightQuote), "."};
    }
    if (isOneOf(language, {"de", "sr", "hr", "bs", "it", "es", "pt", "nl", "tr", "id"})) {
        return {".", ","};
    }
    if (language == "fr") {
        return {std::string(kNarrowNoBreakSpace), ","};
    }
    if (isOneOf(language, {"ru", "pl", "cs", "sk", "uk", "sv", "fi", "nb"})) {
        return {std::string(kNoBreakSpace), ","};
    }
    // English and everything unknown: the invariant characters.
    return {};
}

std::string formatGrouped(double value, int decimals, const NumberLocale& locale) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    decimals = std::clamp(decimals, 0, kMaxDecimals);

    std::string integerDigits;
    std::string fraction;
    bool allZero = false;
    if (!fastDigits(std::fabs(value), decimals, integerDigits, fraction, allZero)) {
        // One digit past the last shown, so that the rounding digit is always there.
        const std::string exact = exactDigits(std::fabs(value), decimals + 1);
        const std::size_t point = exact.find('.');
        integerDigits = exact.substr(0, point);
        fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
        fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');

        // The expansion is exact, so a next digit of 5 or more means at least half a unit: away from
        // zero.
        const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
        fraction.resize(static_cast<std::size_t>(decimals));
        if (roundUp) {
            std::string all = integerDigits + fraction;
            incrementDigits(all);
            integerDigits = all.substr(0, all.size() - fraction.size());
            fraction = all.substr(all.size() - fraction.size());
        }

        allZero = std::all_of(integerDigits.begin(), integerDigits.end(), [](char c) { return c == '0'; }) &&
                  std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    }
    std::string out = (value < 0 && !allZero) ? "-" : "";
    out += grouped(integerDigits, locale.groupSeparator);
    if (decimals > 0) {
        out += locale.decimalSeparator;
        out += fraction;
    }
    return out;
}

std::string formatN0(double value, const NumberLocale& locale) {
    return formatGrouped(value, 0, locale);
}

std::string formatN2(double value, const NumberLocale& locale) {
    return formatGrouped(value, 2, locale);
}

} // namespace radarline
