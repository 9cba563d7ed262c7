/*
 * Checks the rules for text that comes from outside: player names, JSON bodies, and what is
 * written to logs and replies. A body is parsed first as one flat object, then its fields are
 * fetched by type, and a failure at either step gives an empty result and a reason in the error
 * string. ServerLog::printable also makes odd input readable in the tests' own failure messages.
 */
#include "server/JsonBody.h"
#include "server/PlayerNames.h"
#include "server/ServerLog.h"

#include <gtest/gtest.h>

namespace radarline::server {
namespace {

TEST(OnlineNames, FollowTheGamesNameRulesAndWhatABoardNeeds) {
    for (const char* good :
         {"Ana", "Đorđe", "Ana_2", "x", "Robert');DROP", "';DELETE--", "..", "%2e%2e", "<b>"}) {
        EXPECT_FALSE(onlineNameRefusal(good)) << good;
    }
    const std::string nul("a\0b", 3);
    // \xc2\x9b is the control character U+009B in valid UTF-8, and \xe0\x80\xaf is an overlong
    // spelling of a slash, so a check of single ASCII bytes would miss both.
    for (const std::string& bad :
         {std::string(), std::string("a/b"), std::string("..\\x"), std::string("LastName"),
          std::string("lastNAME"), std::string("Ana Ana"), std::string("a\x1b[2J"), std::string("tab\there"),
          std::string("\xff\xfe"), std::string("\xc2\x9b"), std::string("\xe0\x80\xaf"),
          std::string(252, 'a'), nul}) {
        EXPECT_TRUE(onlineNameRefusal(bad)) << ServerLog::printable(bad);
    }
    EXPECT_FALSE(onlineNameRefusal(std::string(251, 'a')));
}

TEST(OnlineNames, FoldLetterCaseForTheirKey) {
    EXPECT_EQ(nameKey("Ana"), nameKey("aNA"));
    EXPECT_EQ(nameKey("ĐORĐE"), nameKey("đorđe"));
    EXPECT_EQ(nameKey("ÉLODIE"), nameKey("élodie"));
    EXPECT_EQ(nameKey("ЉУБА"), nameKey("љуба"));
    EXPECT_EQ(nameKey("ΑΘΗΝΑ"), nameKey("αθηνα"));
    EXPECT_NE(nameKey("Ana"), nameKey("Anna"));
    // These two differ by 0x20, just as É and é do, so folding the whole range by that offset
    // would wrongly merge them.
    EXPECT_NE(nameKey("×"), nameKey("÷")); // U+00D7 is no letter
}

TEST(JsonBody, ReadsAFlatObjectStrictly) {
    std::string error;
    const auto body = JsonBody::parse(R"({"name":"Ana","secret":"abc\u00e9","points":-12})", error);
    ASSERT_TRUE(body) << error;
    EXPECT_EQ(body->text("name", error), "Ana");
    EXPECT_EQ(body->text("secret", error), "abc\xc3\xa9");
    EXPECT_EQ(body->whole("points", -100, 100, error), -12);
    EXPECT_FALSE(body->whole("points", 0, 100, error));
    EXPECT_FALSE(body->text("points", error));
    EXPECT_FALSE(body->text("missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(JsonBody, RefusesWhatIsNotOneFlatObject) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInside = "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    // The lengths 8 and 12 keep the NUL and what follows it, so a parser that stops at the NUL
    // would wrongly accept the object before it.
    for (const std::string& bad :
         {std::string(), std::string("null"), std::string("[]"), std::string("\"x\""), std::string("{"),
          std::string("{\"a\":1,}"), std::string("{'a':1}"), std::string("{\"a\":1}{"),
          std::string("{\"a\":NaN}"), std::string("{\"a\":\"\xff\"}"), std::string("{\"a\":\"\\ud800\"}"),
          std::string("{\"a\":1,\"a\":2}"), std::string("{\"a\":{\"b\":1}}"), std::string("{\"a\":[1]}"),
          deep, deepInside, std::string("{\"a\":1}\0", 8), std::string("{\"a\":1}\0{\"b\"", 12)}) {
        std::string error;
        EXPECT_FALSE(JsonBody::parse(bad, error)) << ServerLog::printable(bad.substr(0, 40));
        EXPECT_FALSE(error.empty());
    }
}

TEST(JsonBody, TakesOnlyWholeNumbersInRange) {
    // 18446744073709551615 is 2^64 - 1: cast to a signed 64-bit number it becomes -1, which would
    // pass the range of -1000 to 1000. 1e2 equals 100 but is written as a floating-point number,
    // so it is refused.
    const std::pair<const char*, bool> cases[] = {
        {R"({"p":0})", true},
        {R"({"p":1000})", true},
        {R"({"p":1001})", false},
        {R"({"p":-1001})", false},
        {R"({"p":1.5})", false},
        {R"({"p":1e2})", false},
        {R"({"p":"10"})", false},
        {R"({"p":true})", false},
        {R"({"p":null})", false},
        {R"({"p":18446744073709551615})", false},
        {R"({"p":99999999999999999999999})", false},
    };
    for (const auto& [text, good] : cases) {
        std::string error;
        const auto body = JsonBody::parse(text, error);
        ASSERT_TRUE(body) << text;
        EXPECT_EQ(body->whole("p", -1000, 1000, error).has_value(), good) << text;
    }
}

TEST(JsonBody, WritesBrokenTextAsReplacementCharacters) {
    // nlohmann's dump throws on invalid UTF-8 by default; here the stray byte becomes U+FFFD, so
    // the text can still be written.
    EXPECT_EQ(jsonText(nlohmann::json{{"player", std::string("a\xff")}}), "{\"player\":\"a\xef\xbf\xbd\"}");
}

TEST(ServerLog, EscapesWhatCouldActOnATerminal) {
    // The backslash itself is doubled, so an escape in the log cannot be confused with the same
    // characters typed in the input.
    EXPECT_EQ(ServerLog::printable("GET /v1/x\x1b[2J\n\\"), "GET /v1/x\\x1b[2J\\x0a\\\\");
    EXPECT_EQ(ServerLog::printable("Đorđe"), "Đorđe");
    EXPECT_EQ(ServerLog::printable("\xc2\x9b\xff"), "\\xc2\\x9b\\xff");
}

} // namespace
} // namespace radarline::server
