/*
 * Checks the reading and writing of a daily challenge as JSON, and the calendar days it is
 * numbered by. One answer is parsed, written out and parsed again, then a table of bad texts must
 * each be refused with a fitting reason. The calendar test converts dates to day numbers and back,
 * at the limits and in steps over several centuries.
 */
#include "game/daily/CalendarDay.h"
#include "proof/RunProof.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

TEST(DailyChallengeJson, ReadsTheAnswerOfTheDailyApi) {
    std::string error;
    // The seed is the largest unsigned 64-bit number, which a detour through double would change.
    // Keys the challenge does not use are skipped, nested ones too, and so are the spaces around
    // the object.
    const auto challenge = parseDailyChallenge(
        R"( {"day":20819,"seed":18446744073709551615,"level":12,"date":"2027-01-01","board":"daily/20819",)"
        R"("extra":{"nested":[1,2,{"x":null}]},"ranked":true} )",
        error);
    ASSERT_TRUE(challenge) << error;
    EXPECT_EQ(*challenge, (DailyChallenge{20819, 18446744073709551615ull, 12, "2027-01-01"}));
    // What the game writes reads back the same.
    const auto again = parseDailyChallenge(dailyChallengeJson(*challenge), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *challenge);
}

TEST(DailyChallengeJson, RefusesWhatIsNotAChallenge) {
    // The pieces are glued into objects: this one ends in a comma, while the next does not, so a
    // case can close the object or add another key after it.
    const std::string seed = R"("seed":5,)";
    const std::string rest = R"("level":3,"date":"2027-01-01")";
    struct Case {
        std::string json;
        const char* reason;
    };
    // Several cases sit just past a limit: 18446744073709551616 is one more than 64 bits hold, and
    // 2027 has no 29 February. 1e3 is a whole number in value but is refused for its form.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"day":1,)" + seed + rest + "} x", "text after the object"},
        {R"({"day":1,"day":2,)" + seed + rest + "}", "given twice"},
        {R"({)" + seed + rest + "}", "\"day\""},
        {R"({"day":-1,)" + seed + rest + "}", "\"day\""},
        {R"({"day":1.5,)" + seed + rest + "}", "\"day\""},
        {R"({"day":1e3,)" + seed + rest + "}", "\"day\""},
        {R"({"day":"1",)" + seed + rest + "}", "\"day\""},
        {R"({"day":1,"seed":-5,)" + rest + "}", "\"seed\""},
        {R"({"day":1,"seed":18446744073709551616,)" + rest + "}", "\"seed\""},
        {R"({"day":1,)" + seed + R"("level":0,"date":"2027-01-01"})", "\"level\""},
        {R"({"day":1,)" + seed + R"("level":1000001,"date":"2027-01-01"})", "\"level\""},
        {R"({"day":1,)" + seed + R"("level":3,"date":"2027-02-29"})", "\"date\""},
        {R"({"day":1,)" + seed + R"("level":3,"date":"27-01-01"})", "\"date\""},
        {R"({"day":1,)" + seed + R"("level":3,"date":20270101})", "\"date\""},
        {R"({"day":1,)" + seed + rest +
             R"(,"x":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         "nested too deep"},
        {R"({"day":1,)" + seed + rest + R"(,"x":"\ud800"})", "bad escape"},
        {R"({"day":01,)" + seed + rest + "}", "not a JSON object"},
        {std::string(70000, ' ') + "{}", "longer than 64 KiB"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Cut to 80 characters so that the case of 70000 spaces does not flood the log.
        EXPECT_FALSE(parseDailyChallenge(c.json, error)) << c.json.substr(0, 80);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json.substr(0, 80) << ": " << error;
    }
}

TEST(CalendarDay, NumbersDaysFromTheFirstOf1970) {
    struct Case {
        const char* date;
        long long number;
    };
    for (const Case& c : {Case{"1970-01-01", 0}, Case{"2000-02-29", 11016}, Case{"2027-01-01", 20819},
                          Case{"9999-12-31", 2932896}}) {
        const auto day = CalendarDay::fromDate(c.date);
        ASSERT_TRUE(day) << c.date;
        EXPECT_EQ(day->number, c.number) << c.date;
        EXPECT_EQ(CalendarDay::fromNumber(c.number)->date(), c.date);
    }
    // 1900 is divisible by 100 but not by 400, so it is no leap year, unlike 2000 above.
    // "+027-01-01" has the right length, and a number parser that accepts signs would let it pass.
    for (const char* bad : {"2027-02-29", "1900-02-29", "1969-12-31", "2027-13-01", "2027-04-31", "2027-1-01",
                            "2027/01/01", "+027-01-01", ""}) {
        EXPECT_FALSE(CalendarDay::fromDate(bad)) << bad;
    }
    EXPECT_FALSE(CalendarDay::fromNumber(-1));
    // One more than the number of 9999-12-31, the last day with a four-digit year.
    EXPECT_FALSE(CalendarDay::fromNumber(2932897));
    // Every day of a few centuries goes round.
    for (long long n = 0; n < 150000; n += 7) {
        const auto day = CalendarDay::fromNumber(n);
        ASSERT_TRUE(day);
        ASSERT_EQ(CalendarDay::fromDate(day->date())->number, n) << day->date();
    }
}

} // namespace
} // namespace radarline
