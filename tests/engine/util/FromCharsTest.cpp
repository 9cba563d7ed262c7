#include "engine/util/FromChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace radarline {
namespace {

// The native library's from_chars is the measure; the browser's library has none for floats, and
// there the round trip in ToCharsTest checks the parser.
#if defined(__cpp_lib_to_chars)
// The browser build parses floats with floatFromChars; here it must agree with the native library's
// from_chars on what it takes, where it stops, what it reports and the exact value.
TEST(FromChars, TheBrowsersFloatParserAgreesWithTheLibrarysOne) {
    const char* const inputs[] = {
        "0",
        "-0",
        "1.5",
        "0.1",
        "3.4028235e38",
        "1e39",
        "-1e39",
        "1e-50",
        ".5",
        "5.",
        "-.5",
        ".",
        "-",
        "",
        "+1",
        " 1",
        "1e",
        "1e+",
        "1e+5",
        "2E-3",
        "1.5x",
        "0x10",
        "inf",
        "-INF",
        "infin",
        "infinity",
        "nan",
        "nan(1)",
        "nan(",
        "12abc",
        "0.30000001192092896",
        "16777217",
        "1.17549435e-38",
        "123456789012345678901234567890",
        "7e-46",
        "7.1e-46",
        "1e-45",
        "-1e-45",
        "8.587718e-39",
        "1.1754942e-38",
        "3.4028236e38",
        "e5",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(std::string("'") + input + "'");
        const char* last = input + std::strlen(input);
        float expected = 42;
        float actual = 42;
        const auto want = std::from_chars(input, last, expected);
        const auto got = floatFromChars(input, last, actual);
        EXPECT_EQ(got.ptr - input, want.ptr - input);
        EXPECT_EQ(got.ec, want.ec);
        if (want.ec == std::errc{}) {
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual));
            } else {
                EXPECT_EQ(actual, expected);
                EXPECT_EQ(std::signbit(actual), std::signbit(expected));
            }
        }
    }
}

#endif

} // namespace
} // namespace radarline
