/*
 * Tests the engine's number-to-text conversions in two ways. Floats from one seeded list are
 * written with floatToChars and read back by floatFromChars and by strtof, which needs nothing
 * from the standard library's own float conversions. Where the library does have to_chars for
 * floating point, its text for the same list, for a few doubles and for fixed notation must match
 * character for character. Mismatches in the long lists are counted, and the first ten are
 * printed, so a broken conversion does not flood the log.
 */
#include "engine/util/ToChars.h"
#include "engine/util/BitCast.h"
#include "engine/util/FromChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace radarline {
namespace {

// The text ends at result.ptr and no terminating zero is relied on, so the string is built from
// the two pointers.
template <typename T> std::string ours(T value) {
    char buffer[64];
    const auto result = floatToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::vector<float> awkwardAndRandomFloats() {
    std::vector<float> floats = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 520.0f,
                                 0.02f,
                                 0.1f,
                                 1e-4f,
                                 1e-5f,
                                 123456.0f,
                                 1e7f,
                                 1e10f,
                                 3.4028235e38f,
                                 1.17549435e-38f,
                                 1e-45f,
                                 60.0f,
                                 -150.0f,
                                 0.032f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other numbers with another one.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread over all exponents, subnormals included. NaNs are dropped because
        // text does not carry their payload bits, so they could not read back to the bit; the
        // infinities are already in the list above.
        const float f = bitCast<float>(bits(random));
        if (std::isfinite(f)) {
            floats.push_back(f);
        }
    }
    // Few random bit patterns land between 1 and 2000 in size, so a second batch covers ordinary
    // magnitudes.
    std::uniform_real_distribution<float> game(-2000.0f, 2000.0f);
    for (int i = 0; i < 20000; ++i) {
        floats.push_back(game(random));
    }
    return floats;
}

// Where the browser's own conversions are the only ones (its library has no float to_chars to compare
// with), they must at least read back what they wrote, to the bit, and agree with the C library's
// correctly rounded strtof on what the text means.
TEST(ToChars, WhatTheBrowsersFormWritesReadsBackToTheSameFloat) {
    int mismatches = 0;
    for (float f : awkwardAndRandomFloats()) {
        const std::string text = ours(f);
        float back = 42;
        const auto read = floatFromChars(text.data(), text.data() + text.size(), back);
        const float c = std::strtof(text.c_str(), nullptr);
        // Three things must hold: the parser succeeds, it consumes the whole text, and both
        // readers give the original bits. Comparing bits instead of values catches a lost sign,
        // since -0.0f == 0.0f is true.
        const bool same = read.ec == std::errc{} && read.ptr == text.data() + text.size() &&
                          bitCast<std::uint32_t>(back) == bitCast<std::uint32_t>(f) &&
                          bitCast<std::uint32_t>(c) == bitCast<std::uint32_t>(f);
        // The count goes up for mismatches alone, because && skips the increment when the float
        // came back the same.
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << "float with bits " << bitCast<std::uint32_t>(f) << " written as " << text
                          << ", read back as " << back << " (strtof: " << c << ")";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#if defined(__cpp_lib_to_chars)
template <typename T> std::string library(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The browser build writes dumps with floatToChars: it must give the native library's text for the
// game's kind of numbers and for the awkward ones.
TEST(ToChars, TheBrowsersShortestFormAgreesWithTheLibrarysOne) {
    const std::vector<float> floats = awkwardAndRandomFloats();
    int mismatches = 0;
    for (float f : floats) {
        if (ours(f) != library(f) && ++mismatches <= 10) {
            ADD_FAILURE() << "float " << library(f) << " written as " << ours(f);
        }
    }
    EXPECT_EQ(mismatches, 0);

    // These cover both notations: 123.456 is shortest written plainly, 1e21 with an exponent.
    for (double d : {0.0, 1.5, 0.1, 1e-7, 1e21, 123.456, 3000.0 / 7.0, 1e300}) {
        EXPECT_EQ(ours(d), library(d));
    }
}

TEST(ToChars, FixedWithAPrecisionAgreesWithTheLibrary) {
    for (double d : {0.0, 0.1, 2.5, 1234.5678, 1e-30, 1e22, 0.3}) {
        // 1e-30 rounds to zero at 20 places but shows digits at 120, and 2.5 at 0 places is an
        // exact tie. The longest text, 1e22 to 120 places, takes 23 + 1 + 120 = 144 characters,
        // well within the buffers.
        for (int precision : {0, 2, 20, 120}) {
            char a[1500];
            char b[1500];
            const auto ours = fixedToChars(a, a + sizeof a, d, precision);
            const auto theirs = std::to_chars(b, b + sizeof b, d, std::chars_format::fixed, precision);
            EXPECT_EQ(std::string(a, ours.ptr), std::string(b, theirs.ptr)) << d << " to " << precision;
        }
    }
}

#endif

} // namespace
} // namespace radarline
