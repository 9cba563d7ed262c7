/*
 * Converts between a date and its day number, refusing input outside 1970 to 9999. Both factories
 * fill number and date fields together, which keeps them in agreement. The arithmetic counts years
 * from 1 March, so a leap day falls at a year's end.
 */
#include "game/daily/CalendarDay.h"

#include <cstdio>

namespace radarline {

namespace {

// The days from 1970-01-01 to a date, and back: the usual civil-calendar arithmetic on eras of
// 400 years (146,097 days each), which needs no table and no time zone.
long long daysFromCivil(int year, int month, int day) {
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = y / 400;
    const long long yearOfEra = y - era * 400;
    // March is month 0 and February month 11; 1 April gives (153 * 1 + 2) / 5 + 0 = 31, the days
    // of March.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count from 1 March of year 0 to 1970-01-01, which therefore comes out as
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

} // namespace

std::optional<CalendarDay> CalendarDay::fromDate(std::string_view date) {
    // The length is checked first, so the fixed indexes below stay inside the view.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < lengths[i]; ++k) {
            const char c = date[starts[i] + k];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            parts[i] = parts[i] * 10 + (c - '0');
        }
    }
    const int year = parts[0];
    const int month = parts[1];
    const int day = parts[2];
    // The month's range must be tested before daysInMonth, which indexes its table with month - 1.
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return CalendarDay{daysFromCivil(year, month, day), year, month, day};
}

std::optional<CalendarDay> CalendarDay::fromNumber(long long number) {
    if (number < 0 || number > daysFromCivil(kLastYear, 12, 31)) {
        return std::nullopt;
    }
    const long long z = number + 719468;
    const long long era = z / 146097;
    const long long dayOfEra = z - era * 146097;
    // Taking out the leap days first keeps the year in 0 to 399: the era's last day, 146096, gives
    // 145999 / 365 = 399.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one back.
    const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return CalendarDay{number, year, month, day};
}

std::string CalendarDay::date() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, dayOfMonth);
    return text;
}

} // namespace radarline
