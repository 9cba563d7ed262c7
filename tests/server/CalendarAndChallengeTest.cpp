/*
 * Checks how calendar days are read, numbered and grouped into weeks, how board names are read,
 * and how a day's challenge is worked out. The day number ties these together: CalendarDate turns
 * date text into it and back, a daily board is named by it, and a challenge carries it. The
 * parsers give an empty result for bad text, which the tests read as false.
 */
#include "server/BoardName.h"
#include "server/CalendarDate.h"
#include "server/ChallengeDerivation.h"

#include <gtest/gtest.h>

#include <set>

namespace radarline::server {
namespace {

TEST(CalendarDate, ReadsOnlyRealDatesInTheirOneSpelling) {
    // 2027-02-29 has the right shape but no such day exists, while 1999-12-31 is a real date, so
    // its refusal shows a lower limit on the years taken.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-1-01", "27-01-01", "1999-12-31",
                            "2027-01-01 ", "2027/01/01", "+027-01-01", "2027-01-0a", ""}) {
        EXPECT_FALSE(CalendarDate::parse(bad)) << bad;
    }
    const auto leap = CalendarDate::parse("2028-02-29");
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->text(), "2028-02-29");
    EXPECT_EQ(CalendarDate::fromDayNumber(leap->dayNumber()).text(), "2028-02-29");
    // Days count from 1970-01-01 as 0: 57 years of 365 days make 20805, and the 14 leap days from
    // 1972 to 2024 bring it to 20819.
    EXPECT_EQ(CalendarDate::parse("2027-01-01")->dayNumber(), 20819);
}

TEST(CalendarDate, NamesTheIsoWeekAcrossYearEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-01", "2026-W53"}, // a Friday: the week of 2026's last Thursday
        {"2027-01-04", "2027-W01"}, {"2024-12-30", "2025-W01"}, {"2021-01-03", "2020-W53"},
        {"2026-06-15", "2026-W25"}, {"2020-12-31", "2020-W53"},
    };
    for (const auto& [date, week] : cases) {
        EXPECT_EQ(CalendarDate::parse(date)->isoWeek(), week) << date;
        const auto monday = isoWeekMonday(week);
        ASSERT_TRUE(monday) << week;
        const long long day = CalendarDate::parse(date)->dayNumber();
        // The Monday must lie zero to six days back: for Friday 2027-01-01, day 20819, it is
        // 20815.
        EXPECT_LE(*monday, day);
        EXPECT_GT(*monday + 7, day);
    }
    EXPECT_FALSE(isoWeekMonday("2027-W53")); // 2027 has 52 weeks
    EXPECT_FALSE(isoWeekMonday("2027-W00"));
    EXPECT_FALSE(isoWeekMonday("2027-w01"));
}

TEST(BoardName, ReadsTheThreeKindsAndNothingElse) {
    EXPECT_EQ(BoardName::parse("daily/20819")->day, 20819);
    EXPECT_EQ(BoardName::parse("weekly/2026-W53")->week, "2026-W53");
    EXPECT_EQ(BoardName::parse("campaign")->kind, BoardName::Kind::Campaign);
    // A well-formed name is not enough: daily/1 and daily/99999999 are plain numbers but refused
    // as days, and weekly/2027-W53 names a week that year does not have.
    for (const char* bad : {"daily/", "daily/-1", "daily/1", "daily/20819/", "daily/2e4", "weekly/2027-W53",
                            "weekly/../campaign", "Campaign", "campaign/x", "daily/99999999"}) {
        EXPECT_FALSE(BoardName::parse(bad)) << bad;
    }
}

TEST(ChallengeDerivation, IsFixedByDateAndSecretAlone) {
    const ChallengeDerivation one("a secret of the server, 32 bytes");
    const ChallengeDerivation same("a secret of the server, 32 bytes");
    const ChallengeDerivation other("another secret of a server, too!");
    const auto date = *CalendarDate::parse("2027-01-01");
    const DailyChallenge challenge = one.challengeFor(date);
    EXPECT_EQ(challenge.day, 20819);
    EXPECT_EQ(challenge.date, "2027-01-01");
    const DailyChallenge again = same.challengeFor(date);
    EXPECT_EQ(again.seed, challenge.seed);
    EXPECT_EQ(again.level, challenge.level);
    EXPECT_NE(other.challengeFor(date).seed, challenge.seed);

    // The documented derivation, worked out independently (Python's hmac module) for two dates.
    EXPECT_EQ(challenge.seed, 7681689563009457u);
    EXPECT_EQ(challenge.level, 4);
    const DailyChallenge next = one.challengeFor(*CalendarDate::parse("2027-01-02"));
    EXPECT_EQ(next.seed, 5971242053280124u);
    EXPECT_EQ(next.level, 11);
    EXPECT_EQ(next.day, challenge.day + 1);
}

TEST(ChallengeDerivation, SpreadsLevelsOverTheirRangeAndRefusesAShortSecret) {
    const ChallengeDerivation derivation("a secret of the server, 32 bytes");
    std::set<int> levels;
    std::set<std::uint64_t> seeds;
    const long long first = CalendarDate::parse("2027-01-01")->dayNumber();
    for (long long day = first; day < first + 366; ++day) {
        const DailyChallenge challenge = derivation.challengeFor(CalendarDate::fromDayNumber(day));
        EXPECT_GE(challenge.level, 1);
        EXPECT_LE(challenge.level, ChallengeDerivation::kDailyLevels);
        // A double holds whole numbers below 2^53 exactly, so a seed in this range survives a JSON
        // reader that keeps numbers as doubles.
        EXPECT_LT(challenge.seed, std::uint64_t{1} << 53);
        levels.insert(challenge.level);
        seeds.insert(challenge.seed);
    }
    // With each level already checked to lie from 1 to kDailyLevels, a set of that size means that
    // no level is left out over the 366 days.
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(ChallengeDerivation::kDailyLevels));
    EXPECT_EQ(seeds.size(), 366u);
    EXPECT_THROW(ChallengeDerivation("too short"), std::invalid_argument);
}

} // namespace
} // namespace radarline::server
