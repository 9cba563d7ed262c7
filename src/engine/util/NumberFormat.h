#pragma once

#include <string>

namespace radarline {

// The device's regional number characters.
struct NumberLocale {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    // Separators for a language tag such as "en", "de-AT" or "sr_RS"; unknown tags get the invariant ones.
    static NumberLocale forLanguage(const std::string& tag);

    bool operator==(const NumberLocale&) const = default;
};

// "n0": rounded to a whole number, digits grouped in thousands.
std::string formatN0(double value, const NumberLocale& locale);
// "n2": the same with two decimals.
std::string formatN2(double value, const NumberLocale& locale);
// Fixed-point with `decimals` places and grouping. Rounds the exact binary value half away from zero.
std::string formatGrouped(double value, int decimals, const NumberLocale& locale);

} // namespace radarline
