#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// A day of the (proleptic Gregorian) calendar, as days since 1970-01-01 and as "YYYY-MM-DD".
// Challenges are numbered by it, so a day's number and its date always say the same day.
struct CalendarDay {
    // From "YYYY-MM-DD", years 1970 to 9999, the month's real length (29 February in leap years only).
    static std::optional<CalendarDay> fromDate(std::string_view date);
    // Days since 1970-01-01 from 0 to the last day of 9999.
    static std::optional<CalendarDay> fromNumber(long long day);

    long long number = 0;
    int year = 1970;
    int month = 1;
    int dayOfMonth = 1;

    std::string date() const;
};

} // namespace radarline
