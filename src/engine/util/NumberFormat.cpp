// PLACEHOLDER: the real formatter replaces this file.
#include "engine/util/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace radarline {
NumberLocale NumberLocale::forLanguage(const std::string&) { return {}; }
std::string formatGrouped(double value, int decimals, const NumberLocale&) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimals, value);
    return b;
}
std::string formatN0(double value, const NumberLocale& l) { return formatGrouped(value, 0, l); }
std::string formatN2(double value, const NumberLocale& l) { return formatGrouped(value, 2, l); }
} // namespace radarline
