#pragma once

#include "server/CalendarDate.h"

#include <optional>

namespace radarline::server {

// Which challenge is today's, and which days still take runs. A day takes runs while it is today in UTC
// and for `graceMinutes` after it ends (a battle started before midnight is not lost to the date line).
// A day's recordings are open to everyone once it takes no more runs: before, a copy of the best run
// could be handed in as another player's own. A fixed day (--day, for tests) is today all day long.
class DayClock {
public:
    DayClock(std::optional<CalendarDate> fixedDay, int graceMinutes)
        : fixedDay_(fixedDay), graceMinutes_(graceMinutes) {}

    long long today() const;
    bool takesRuns(long long day) const;
    bool published(long long day) const { return day <= today(); }

private:
    std::optional<CalendarDate> fixedDay_;
    int graceMinutes_;
};

} // namespace radarline::server
