/*
 * Works in UTC day numbers, taken from the fixed day if there is one and from the system clock
 * otherwise.
 */
#include "server/DayClock.h"

#include <chrono>

namespace radarline::server {

long long DayClock::today() const {
    return fixedDay_ ? fixedDay_->dayNumber() : CalendarDate::today().dayNumber();
}

bool DayClock::takesRuns(long long day) const {
    if (fixedDay_) {
        return day == fixedDay_->dayNumber();
    }
    const auto now = std::chrono::system_clock::now();
    const long long todayNumber = std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    // With 10 minutes of grace, 00:05 gives yesterday here, so two days match; from 00:10 both
    // numbers are today's.
    const long long graceDay =
        std::chrono::floor<std::chrono::days>(now - std::chrono::minutes(graceMinutes_))
            .time_since_epoch()
            .count();
    return day == todayNumber || day == graceDay;
}

} // namespace radarline::server
