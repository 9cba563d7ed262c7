#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline::server {

// A day of the UTC calendar. The daily challenge and the boards name days by their date and by their
// day number, the count of days since 1970-01-01 (day 0), which the store keeps.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    // "YYYY-MM-DD", strictly: four-digit year from 2000 to 9999, a real month and day.
    static std::optional<CalendarDate> parse(std::string_view text);
    static CalendarDate fromDayNumber(long long dayNumber);
    // Today in UTC by the system clock.
    static CalendarDate today();

    long long dayNumber() const;
    std::string text() const;
    // The ISO 8601 week this day belongs to, "YYYY-Www" (its year can differ from the date's).
    std::string isoWeek() const;
};

// The day numbers a week board adds up: the ISO week "YYYY-Www" from Monday to Sunday. Nothing for a
// text that is not a week, or a week that its year does not have.
std::optional<long long> isoWeekMonday(std::string_view week);

// A day number written in decimal digits alone, inside the range below.
std::optional<long long> parseDayNumber(std::string_view text);

// The first and last day numbers a challenge exists for (2000-01-01 .. 9999-12-31).
long long firstDayNumber();
long long lastDayNumber();

} // namespace radarline::server
