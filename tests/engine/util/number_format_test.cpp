/*
 * Checks number formatting with digit grouping, and the choice of separators from a language tag.
 * One table feeds values and place counts through formatGrouped with fixed separators, so it tests
 * rounding and grouping alone; a second maps tags to the separators forLanguage must return. The
 * tests between them join the two through formatN0 and formatN2. Non-ASCII separators are written
 * as UTF-8 escapes, so the expected texts are exact bytes.
 */
#include "engine/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace radarline {
namespace {

// Default-constructed, which the expected texts below take to mean a comma between groups and a
// point before the decimals.
const NumberLocale kInvariant{};

struct FormatCase {
    double value;
    int decimals;
    const char* expected;
};

class GroupedFormat : public ::testing::TestWithParam<FormatCase> {};

// The decision is made on the stored binary value, not on its decimal spelling: 0.125 is stored
// exactly, a true tie, and gives 0.13, while 2.675 is stored slightly below the tie and gives
// 2.67.
TEST_P(GroupedFormat, RoundsTheExactValueHalfAwayFromZero) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatGrouped(c.value, c.decimals, kInvariant), c.expected) << "value " << c.value;
}

// A carry can lengthen the text and add a separator: 999999.5 is an exact tie, so it becomes
// 1,000,000. The sign depends on the rounded result: -0.004 gives 0.00, but the double nearest
// -0.005 lies just beyond the tie and gives -0.01. A place count of -3 acts as 0, so 1.25 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupedFormat,
    ::testing::Values(
        // Ties that are exact in binary go away from zero (not to even).
        FormatCase{0.125, 2, "0.13"}, FormatCase{-0.125, 2, "-0.13"}, FormatCase{0.5, 0, "1"},
        FormatCase{1.5, 0, "2"}, FormatCase{2.5, 0, "3"}, FormatCase{-0.5, 0, "-1"},
        FormatCase{-2.5, 0, "-3"},
        // Values that look like ties in decimal but sit below or above them in binary.
        FormatCase{static_cast<double>(2.675f), 2, "2.67"}, FormatCase{2.675, 2, "2.67"},
        FormatCase{1.005, 2, "1.00"}, FormatCase{0.285, 2, "0.28"}, FormatCase{1.115, 2, "1.11"},
        // Grouping, carries through the grouping, and many digits.
        FormatCase{1234567.891, 2, "1,234,567.89"}, FormatCase{999.995, 2, "1,000.00"},
        FormatCase{999999.5, 0, "1,000,000"}, FormatCase{99.999, 2, "100.00"}, FormatCase{1000, 0, "1,000"},
        FormatCase{999, 0, "999"}, FormatCase{100000, 2, "100,000.00"}, FormatCase{-1234.5, 0, "-1,235"},
        FormatCase{1e20, 0, "100,000,000,000,000,000,000"},
        FormatCase{1e20, 2, "100,000,000,000,000,000,000.00"},
        FormatCase{-123456789012.0, 0, "-123,456,789,012"},
        // No negative zero: what rounds to nothing prints without a sign.
        FormatCase{-0.0, 0, "0"}, FormatCase{-0.0, 2, "0.00"}, FormatCase{-0.004, 2, "0.00"},
        FormatCase{-0.49, 0, "0"}, FormatCase{0.0, 2, "0.00"}, FormatCase{-0.005, 2, "-0.01"},
        // The smallest double: its exact expansion is long; it still rounds to zero.
        FormatCase{std::numeric_limits<double>::denorm_min(), 2, "0.00"},
        FormatCase{
            std::numeric_limits<double>::max(), 0,
            "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,157,"
            "260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,464,182,"
            "768,467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,868,508,455,"
            "133,942,304,583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,"
            "180,919,299,881,250,404,026,184,124,858,368"},
        // Either side of 2^52, where whole and half units stop fitting the short integer way, and a
        // magnitude too small for it to shift.
        FormatCase{4503599627370495.5, 0, "4,503,599,627,370,496"},
        FormatCase{4503599627370495.5, 2, "4,503,599,627,370,495.50"},
        FormatCase{4503599627370496.0, 2, "4,503,599,627,370,496.00"}, FormatCase{0.015, 2, "0.01"},
        FormatCase{0.375, 1, "0.4"}, FormatCase{-1e-10, 2, "0.00"},
        // Out-of-range place counts are brought into range rather than trusted.
        FormatCase{1.25, -3, "1"}));

TEST(NumberFormat, NonFiniteValuesUseTheInvariantWords) {
    EXPECT_EQ(formatN0(std::numeric_limits<double>::infinity(), kInvariant), "Infinity");
    EXPECT_EQ(formatN2(-std::numeric_limits<double>::infinity(), kInvariant), "-Infinity");
    EXPECT_EQ(formatN2(std::numeric_limits<double>::quiet_NaN(), kInvariant), "NaN");
}

TEST(NumberFormat, N0AndN2UseTheLocaleSeparators) {
    const NumberLocale german = NumberLocale::forLanguage("de");
    EXPECT_EQ(formatN0(1234567.5, german), "1.234.568");
    EXPECT_EQ(formatN2(1234567.891, german), "1.234.567,89");
    const NumberLocale russian = NumberLocale::forLanguage("ru");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // \xA0 would swallow the 765.
    EXPECT_EQ(formatN2(-98765.4321, russian), "-98\xC2\xA0"
                                              "765,43");
    EXPECT_EQ(formatN2(12.5, kInvariant), "12.50");
}

struct LocaleCase {
    const char* tag;
    const char* group;
    const char* decimal;
};

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, PicksTheRegionalCharacters) {
    const LocaleCase& c = GetParam();
    const NumberLocale locale = NumberLocale::forLanguage(c.tag);
    EXPECT_EQ(locale.groupSeparator, c.group) << c.tag;
    EXPECT_EQ(locale.decimalSeparator, c.decimal) << c.tag;
}

// UTF-8 for the no-break space U+00A0. It takes two bytes, so a separator can't be held in a
// single char.
constexpr const char* kNbsp = "\xC2\xA0";
// UTF-8 for the narrow no-break space U+202F, three bytes long.
constexpr const char* kNarrowNbsp = "\xE2\x80\xAF";

// Matching ignores case, takes - or _ and disregards a suffix such as .UTF-8 or @latin. The region
// can matter: de-CH gets the mark U+2019 and a point, where de-AT follows plain de. Unknown tags
// fall back to comma and point, and deu is among them, so a tag that merely starts with de does
// not count as German.
INSTANTIATE_TEST_SUITE_P(
    Tags, LocaleTable,
    ::testing::Values(
        LocaleCase{"en", ",", "."}, LocaleCase{"en-US", ",", "."}, LocaleCase{"en_GB", ",", "."},
        LocaleCase{"de", ".", ","}, LocaleCase{"de-AT", ".", ","}, LocaleCase{"DE_de", ".", ","},
        LocaleCase{"de_DE.UTF-8", ".", ","}, LocaleCase{"sr", ".", ","}, LocaleCase{"sr_RS@latin", ".", ","},
        LocaleCase{"sr-Latn-RS", ".", ","}, LocaleCase{"hr", ".", ","}, LocaleCase{"bs", ".", ","},
        LocaleCase{"it", ".", ","}, LocaleCase{"es", ".", ","}, LocaleCase{"pt-BR", ".", ","},
        LocaleCase{"nl", ".", ","}, LocaleCase{"tr", ".", ","}, LocaleCase{"id", ".", ","},
        LocaleCase{"fr", kNarrowNbsp, ","}, LocaleCase{"fr-CA", kNarrowNbsp, ","},
        LocaleCase{"ru", kNbsp, ","}, LocaleCase{"pl", kNbsp, ","}, LocaleCase{"cs", kNbsp, ","},
        LocaleCase{"sk", kNbsp, ","}, LocaleCase{"uk", kNbsp, ","}, LocaleCase{"sv", kNbsp, ","},
        LocaleCase{"fi", kNbsp, ","}, LocaleCase{"nb-NO", kNbsp, ","},
        LocaleCase{"de-CH", "\xE2\x80\x99", "."}, LocaleCase{"de_ch", "\xE2\x80\x99", "."},
        LocaleCase{"", ",", "."}, LocaleCase{"C", ",", "."}, LocaleCase{"xx-YY", ",", "."},
        LocaleCase{"deu", ",", "."}));

} // namespace
} // namespace radarline
