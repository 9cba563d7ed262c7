/*
 * Checks how text is made fit for JSON, a terminal and the debug log. Tables pair raw input with
 * the exact expected output and run it through JsonWriter::quote and printableText, which treat
 * broken bytes differently: the first replaces them, the second spells them out. The quoted JSON
 * is also walked with utf8StepAt, so its encoding is judged apart from the table. The last test
 * sends a line through DebugLog and expects the escaped form in both its stored lines and its
 * sink.
 */
#include "engine/DebugLog.h"
#include "engine/util/JsonWriter.h"
#include "engine/util/PrintableText.h"
#include "engine/util/Utf8.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Empty text passes. The walk relies on a well-formed step having a length above zero, or it would
// not advance.
bool wellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = utf8StepAt(text, at);
        if (!step.wellFormed) {
            return false;
        }
        at += step.length;
    }
    return true;
}

std::string replaced(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += kReplacement;
    }
    return out;
}

// Names and labels can come from a save holding any bytes; the JSON must parse all the same. Each
// ill-formed part is one U+FFFD, as the Unicode standard recommends.
TEST(JsonText, StringsAreAlwaysWellFormedUtf8) {
    struct Case {
        std::string what;
        std::string text;
        std::string quoted;
    };
    // A valid start that breaks off counts as one part: E2 82 before "A" gives one replacement.
    // Bytes that cannot begin or continue a sequence count singly, so ED A0 80 gives three. That
    // literal is split before "A" because a hex escape would otherwise take the letter as another
    // digit.
    const Case cases[] = {
        {"plain", "Ana", "\"Ana\""},
        {"two, three and four bytes", "\xC4\x90 \xE2\x82\xAC \xF0\x9F\x9A\x80",
         "\"\xC4\x90 \xE2\x82\xAC \xF0\x9F\x9A\x80\""},
        {"escapes", "a\"b\\c\n\x01", "\"a\\\"b\\\\c\\n\\u0001\""},
        {"stray continuation", "a\x80z", "\"a" + replaced(1) + "z\""},
        {"cut-off sequence",
         "\xE2\x82"
         "A",
         "\"" + replaced(1) + "A\""},
        {"cut off at the end", "A\xF0\x9F\x9A", "\"A" + replaced(1) + "\""},
        {"overlong form", "\xC0\xAF", "\"" + replaced(2) + "\""},
        {"surrogate", "\xED\xA0\x80", "\"" + replaced(3) + "\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\"" + replaced(4) + "\""},
        {"not UTF-8 at all", "\xFF\xFE", "\"" + replaced(2) + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string quoted = JsonWriter::quote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        EXPECT_TRUE(wellFormedUtf8(quoted));
    }
}

TEST(PrintableText, EscapesWhatATerminalWouldActOn) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // A control character that is valid UTF-8, C2 9B, appears as its code point, while ill-formed
    // bytes appear one by one, so E2 82 gives two escapes. The explicit length 4 keeps the NUL in
    // the string.
    const Case cases[] = {
        {"Ana Marija", "Ana Marija"},
        {"\x1b[2Jgone", "\\x1b[2Jgone"},
        {"two\nlines\r\ttab", "two\\nlines\\r\\ttab"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"del\x7f", "del\\x7f"},
        {"csi\xC2\x9B"
         "31m",
         "csi\\u009b31m"},
        {"broken\xFF\xE2\x82", "broken\\xff\\xe2\\x82"},
        {"\xC4\x90or\xC4\x91"
         "e \xC2\xA0",
         "\xC4\x90or\xC4\x91"
         "e \xC2\xA0"},
        {"a\\x1b", "a\\x1b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(printableText(c.text), c.shown);
        // This holds because a backslash passes through unescaped; doubling it would make the
        // output grow on every pass.
        EXPECT_EQ(printableText(printableText(c.text)), c.shown) << "escaping twice changes nothing";
    }
}

TEST(PrintableText, EveryDebugLogLineIsOneCleanLine) {
    std::vector<std::string> sunk;
    DebugLog log([&](std::string_view line) { sunk.emplace_back(line); });
    log.write("save failed: 'Ana\n\x1b[31m.dat' not saved");
    // Stops the test here if the count is wrong, since the next check indexes the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "save failed: 'Ana\\n\\x1b[31m.dat' not saved");
    EXPECT_EQ(sunk, log.lines());
}

} // namespace
} // namespace radarline
