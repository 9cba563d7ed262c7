/*
 * Converts between calendar dates, day numbers and ISO weeks, and checks their written forms. The
 * day number is the common ground: week arithmetic turns a date into its number, shifts that by
 * whole days and turns it back. Text is checked for shape first, then for whether the day or week
 * exists. No state is kept between calls.
 */
#include "server/CalendarDate.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace radarline::server {

namespace {

// Days from 1970-01-01 to a civil date, and back (the proleptic Gregorian calendar, exact for every day
// this server names).
long long daysFromCivil(int y, int m, int d) {
    // The date is not checked here, so the caller must pass a real month and day.
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

bool digits(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    // std::from_chars alone would accept a minus sign and stop quietly at the first other
    // character, so each character is checked first.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc{};
}

} // namespace

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    CalendarDate date;
    if (!digits(text.substr(0, 4), date.year) || !digits(text.substr(5, 2), date.month) ||
        !digits(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    // Four digits already cap the year at 9999, so only the lower end needs a check.
    if (date.year < 2000) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    // Building the value does not reject an impossible date such as 2023-02-29; ok() does.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return date;
}

CalendarDate CalendarDate::fromDayNumber(long long dayNumber) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    return CalendarDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                        static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CalendarDate CalendarDate::today() {
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return fromDayNumber(now.time_since_epoch().count());
}

long long CalendarDate::dayNumber() const {
    return daysFromCivil(year, month, day);
}

std::string CalendarDate::text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string CalendarDate::isoWeek() const {
    // In the weekday formula below, adding 7 keeps the sum positive for days before 1970: day -1
    // gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    const long long number = dayNumber();
    // 1970-01-01 was a Thursday: weekday 0 is Monday.
    const long long weekday = ((number % 7) + 7 + 3) % 7;
    // The ISO year is the year of this week's Thursday.
    const CalendarDate thursday = fromDayNumber(number - weekday + 3);
    // Take 2021-01-01, day 18628, a Friday (weekday 4). Its week's Thursday is day 18627,
    // 2020-12-31, which is 365 days after 1 January 2020, so the week is 365 / 7 + 1 = 53 and the
    // result "2020-W53".
    const long long firstOfYear = daysFromCivil(thursday.year, 1, 1);
    const long long week = (thursday.dayNumber() - firstOfYear) / 7 + 1;
    char buffer[32]; // room for any int year and week the compiler can imagine
    std::snprintf(buffer, sizeof buffer, "%04d-W%02lld", thursday.year, week);
    return buffer;
}

std::optional<long long> isoWeekMonday(std::string_view week) {
    int year = 0;
    int number = 0;
    if (week.size() != 8 || week[4] != '-' || week[5] != 'W' || !digits(week.substr(0, 4), year) ||
        !digits(week.substr(6, 2), number) || year < 2000 || number < 1 || number > 53) {
        return std::nullopt;
    }
    // Week 1 holds the year's 4 January.
    const long long fourth = daysFromCivil(year, 1, 4);
    const long long weekday = ((fourth % 7) + 7 + 3) % 7;
    // For 2020-W53, 4 January is day 18265, a Saturday (weekday 5). Week 1 therefore starts on day
    // 18260 and week 53 on 18260 + 7 * 52 = 18624, which is 2020-12-28.
    const long long monday = fourth - weekday + 7LL * (number - 1);
    // A Monday up to six days before the first day still has a day of its week in range.
    if (monday < firstDayNumber() - 6 || monday > lastDayNumber()) {
        return std::nullopt;
    }
    // Converting back exposes a week that spilled into the next year: "2021-W53" leads to
    // 2022-01-03, whose week is "2022-W01".
    if (CalendarDate::fromDayNumber(monday).isoWeek() != week) {
        return std::nullopt; // week 53 of a year that has 52
    }
    return monday;
}

std::optional<long long> parseDayNumber(std::string_view text) {
    long long day = 0;
    // Seven digits hold the last day number, 2932896, and cannot overflow, so the conversion below
    // needs no error check.
    if (text.empty() || text.size() > 7) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::from_chars(text.data(), text.data() + text.size(), day);
    if (day < firstDayNumber() || day > lastDayNumber()) {
        return std::nullopt;
    }
    return day;
}

long long firstDayNumber() {
    return daysFromCivil(2000, 1, 1);
}
long long lastDayNumber() {
    return daysFromCivil(9999, 12, 31);
}

} // namespace radarline::server
