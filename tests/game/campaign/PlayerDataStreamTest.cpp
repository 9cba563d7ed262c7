/*
 * Checks that a PlayerData record and its binary save stream convert into each other exactly, and
 * that streams or records breaking the rules are turned down with a stated reason. One
 * hand-spelled stream and its matching record fix the layout; the other tests encode a record,
 * overwrite bytes at computed offsets, or assemble a variant with HandBuiltStream, then decode the
 * result. Offsets are mostly counted back from the end of the known stream, so they hold only
 * while its name stays "Ana". The refusal tests also fill the output beforehand, to show that a
 * failed call leaves it as it was.
 */
#include "engine/util/BitCast.h"
#include "game/campaign/HandBuiltStream.h"
#include "game/campaign/PlayerDataReader.h"
#include "game/campaign/PlayerDataWriter.h"
#include "game/state/LevelRange.h"
#include "game/state/SaveSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace radarline {
namespace {

using testing::gameMembers;
using testing::HandBuiltStream;
using testing::HandMember;
using testing::streamStart;

// Appends the characters alone, with neither a length nor a terminating zero, so the caller must
// write the length prefix first.
void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// The stream for one known record, spelled out byte by byte from the record layout.
std::vector<std::uint8_t> knownStream() {
    // The header takes 17 bytes: a record type, then four little-endian integers, the root id 1,
    // the header id -1, the major version 1 and the minor version 0. The library record starts at
    // 0x0C with id 2, and its last byte here, 70, must equal the length of the text appended next.
    std::vector<std::uint8_t> s = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 70,
    };
    appendText(s, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The class record: its type, object id 1 (the header's root id) and the length 10 of
    // "PlayerData". The member count 12 follows the class name as four bytes.
    s.insert(s.end(), {0x05, 0x01, 0x00, 0x00, 0x00, 10});
    appendText(s, "PlayerData");
    s.insert(s.end(), {0x0C, 0x00, 0x00, 0x00});
    // Order matters, because the type lists and the values below follow the same sequence without
    // repeating the names.
    for (std::string_view name :
         {"missiles", "points", "level", "money", "RadarUpdate", "RocketUpdate", "LevelMoney", "RearmUpdate",
          "TDRate", "GameOver", "PlayerName", "BrojRestarta"}) {
        // A single byte is enough for the length because the longest name has 12 characters; from
        // 128 on the prefix would need a second byte.
        s.push_back(static_cast<std::uint8_t>(name.size()));
        appendText(s, name);
    }
    s.insert(s.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});      // binary types: String at member 11
    // 11 marks a float, 8 a 32-bit integer and 1 the bool. With eleven entries for twelve members,
    // the last 8 belongs to BrojRestarta and not to PlayerName.
    s.insert(s.end(), {11, 11, 8, 11, 11, 11, 11, 11, 11, 1, 8}); // primitive types, PlayerName has none
    // Must repeat the id given in the library record above; a class pointing at another id is
    // refused.
    s.insert(s.end(), {0x02, 0x00, 0x00, 0x00});                  // library id
    // Values come in member order, with the low byte first: 60 is 0x42700000 as a float, hence 00
    // 00 70 42. The name is a record of its own, with type 6, object id 3 and a one-byte length
    // before the text, and the closing 0x0B ends the stream.
    s.insert(s.end(),
             {
                 0x00, 0x00, 0x70, 0x42,                                                 // missiles 60
                 0x00, 0x50, 0x9A, 0x44,                                                 // points 1234.5
                 0x07, 0x00, 0x00, 0x00,                                                 // level 7
                 0x00, 0x50, 0xC3, 0x46,                                                 // money 25000
                 0x6F, 0x12, 0x03, 0x3D,                                                 // RadarUpdate 0.032
                 0x00, 0x00, 0x00, 0x00,                                                 // RocketUpdate 0
                 0x00, 0x00, 0x96, 0x43,                                                 // LevelMoney 300
                 0x00, 0x00, 0x00, 0x3F,                                                 // RearmUpdate 0.5
                 0x00, 0x00, 0x16, 0x43,                                                 // TDRate 150
                 0x01,                                                                   // GameOver true
                 0x06, 0x03, 0x00, 0x00, 0x00, 3, 'A', 'n', 'a', 0x02, 0x00, 0x00, 0x00, // BrojRestarta 2
                 0x0B,
             });
    return s;
}

// The same values as the bytes in knownStream; a change to one must be made in the other, or both
// the write and the read test fail.
PlayerData knownRecord() {
    PlayerData r;
    r.missiles = 60;
    r.points = 1234.5f;
    r.level = 7;
    r.money = 25000;
    r.RadarUpdate = 0.032f;
    r.RocketUpdate = 0;
    r.LevelMoney = 300;
    r.RearmUpdate = 0.5f;
    r.TDRate = 150;
    r.GameOver = true;
    r.PlayerName = "Ana";
    r.BrojRestarta = 2;
    return r;
}

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. After a failed encode the test is marked failed but carries on with
// whatever the vector holds.
std::vector<std::uint8_t> encoded(const PlayerData& record) {
    std::vector<std::uint8_t> out;
    EXPECT_EQ(encodePlayerData(record, out), std::nullopt);
    return out;
}

TEST(PlayerDataStream, WritesTheKnownRecordByteForByte) {
    const std::vector<std::uint8_t> expected = knownStream();
    EXPECT_EQ(encoded(knownRecord()), expected);
    // 17-byte header, library, class record, 37 value bytes, name record, 4 bytes, end byte.
    EXPECT_EQ(expected.size(), 17u + 76u + 163u + 37u + 9u + 4u + 1u);
}

TEST(PlayerDataStream, ReadsTheKnownStream) {
    PlayerData read;
    ASSERT_EQ(decodePlayerData(knownStream(), read), std::nullopt);
    EXPECT_EQ(read, knownRecord());
}

TEST(PlayerDataStream, GameOverIsOneByteZeroOrOne) {
    PlayerData record = knownRecord();
    // Steps back over the end byte, BrojRestarta (4), the name record (9) and GameOver itself: 307
    // - 1 - 4 - 9 - 1 = 292.
    const std::size_t gameOverAt = knownStream().size() - 1 - 4 - 9 - 1;
    EXPECT_EQ(encoded(record)[gameOverAt], 1);
    record.GameOver = false;
    EXPECT_EQ(encoded(record)[gameOverAt], 0);
}

TEST(PlayerDataStream, RoundTripsEveryFieldIncludingOddValues) {
    PlayerData record;
    record.missiles = -0.0f;
    record.points = std::numeric_limits<float>::max();
    record.level = kLowestLevel;
    record.money = std::numeric_limits<float>::denorm_min();
    record.RadarUpdate = std::numeric_limits<float>::lowest();
    record.RocketUpdate = -1.5f;
    record.LevelMoney = 0.1f;
    record.RearmUpdate = 3e-5f;
    record.TDRate = 12345.678f;
    record.GameOver = true;
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\x91e" would be read as one escape too large for a char.
    record.PlayerName = "\xC4\x90or\xC4\x91"
                        "e / \\ x \xFF"; // "Đorđe" in UTF-8, slashes and a byte that is not UTF-8
    record.BrojRestarta = std::numeric_limits<std::int32_t>::max();

    PlayerData read;
    ASSERT_EQ(decodePlayerData(encoded(record), read), std::nullopt);
    EXPECT_EQ(read, record);
    // -0.0f == 0.0f holds, so comparing values cannot tell whether the sign bit survived; signbit
    // can.
    EXPECT_TRUE(std::signbit(read.missiles));
}

// A crafted save with a level no campaign reaches would make the battle's level arithmetic overflow;
// the writer refuses what the reader would refuse, so every save written reads back.
TEST(PlayerDataStream, LevelsOutsideTheCampaignsRangeAreRefusedBothWays) {
    // Both ends of the range belong to it and must pass in each direction.
    for (const std::int32_t level : {kLowestLevel, kHighestLevel}) {
        PlayerData record = knownRecord();
        record.level = level;
        PlayerData read;
        ASSERT_EQ(decodePlayerData(encoded(record), read), std::nullopt) << level;
        EXPECT_EQ(read.level, level);
    }
    // Six floats, money to TDRate, lie between the level and GameOver, so from GameOver at 292 it
    // is 24 bytes back and 4 more for the level itself: 264. The error message must report this
    // same position.
    const std::size_t levelAt = knownStream().size() - 1 - 4 - 9 - 1 - 4 * 6 - 4;
    for (const std::int32_t level :
         {kLowestLevel - 1, kHighestLevel + 1, std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(level);
        std::vector<std::uint8_t> stream = knownStream();
        // Writes the level low byte first. The cast to unsigned keeps the two's complement bits of
        // a negative level, so -1000001, which is 0xFFF0BDBF, becomes BF BD F0 FF.
        for (int i = 0; i < 4; ++i) {
            stream[levelAt + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(level) >> (8 * i));
        }
        PlayerData read = knownRecord();
        read.PlayerName = "untouched";
        const auto error = decodePlayerData(stream, read);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, "'level' is " + std::to_string(level) +
                              ", not a level from -1000000 to 1000000 (at byte " + std::to_string(levelAt) +
                              ")");
        EXPECT_EQ(read.PlayerName, "untouched");

        PlayerData record = knownRecord();
        record.level = level;
        // A recognisable filling: the writer must refuse before it clears or appends to the
        // caller's vector.
        std::vector<std::uint8_t> out = {1, 2, 3};
        EXPECT_TRUE(encodePlayerData(record, out).has_value());
        EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));
    }
}

// NaN and the infinities are no amount of anything: a file holding one is refused at the float's
// byte, and the writer refuses to make one, as for the level.
TEST(PlayerDataStream, NonFiniteNumbersAreRefusedBothWays) {
    struct Float {
        std::string_view name;
        float PlayerData::*field;
        std::size_t index; // among the nine four-byte values
    };
    // Index 2 is absent because that slot holds the level, an integer in which every bit pattern
    // is a number; its range has its own test.
    const Float floats[] = {{"missiles", &PlayerData::missiles, 0},
                            {"points", &PlayerData::points, 1},
                            {"money", &PlayerData::money, 3},
                            {"RadarUpdate", &PlayerData::RadarUpdate, 4},
                            {"RocketUpdate", &PlayerData::RocketUpdate, 5},
                            {"LevelMoney", &PlayerData::LevelMoney, 6},
                            {"RearmUpdate", &PlayerData::RearmUpdate, 7},
                            {"TDRate", &PlayerData::TDRate, 8}};
    // Given as bits so that NaNs with different signs and payloads can be tried. Both are reported
    // as plain "NaN", while an infinity keeps its sign in the message.
    const std::pair<std::uint32_t, std::string_view> values[] = {
        {0x7FC01234u, "NaN"}, {0xFF800001u, "NaN"}, {0x7F800000u, "infinity"}, {0xFF800000u, "-infinity"}};
    // Nine four-byte values come before GameOver, so they start at 292 - 36 = 256; TDRate, at
    // index 8, is then at 288.
    const std::size_t valuesAt = knownStream().size() - 1 - 4 - 9 - 1 - 4 * 9;
    for (const Float& f : floats) {
        for (const auto& [bits, shown] : values) {
            SCOPED_TRACE(std::string(f.name) + " " + std::string(shown));
            std::vector<std::uint8_t> stream = knownStream();
            const std::size_t at = valuesAt + 4 * f.index;
            for (std::size_t i = 0; i < 4; ++i) {
                stream[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
            PlayerData read = knownRecord();
            read.PlayerName = "untouched";
            const auto error = decodePlayerData(stream, read);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, "'" + std::string(f.name) + "' is " + std::string(shown) +
                                  ", not a finite number (at byte " + std::to_string(at) + ")");
            EXPECT_EQ(read.PlayerName, "untouched");

            PlayerData record = knownRecord();
            // Sets the field through the member pointer, with the same bits as were patched into
            // the stream, so reader and writer are tried on an identical value.
            record.*f.field = bitCast<float>(bits);
            std::vector<std::uint8_t> out = {1, 2, 3};
            const auto refused = encodePlayerData(record, out);
            ASSERT_TRUE(refused.has_value());
            EXPECT_NE(refused->find("'" + std::string(f.name) + "' is " + std::string(shown)),
                      std::string::npos)
                << *refused;
            EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));
        }
    }
}

// The name's length prefix takes one more byte at each multiple of seven bits.
TEST(PlayerDataStream, NameLengthPrefixGrowsBySevenBits) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Each byte carries seven bits, lowest group first, and its top bit says that another follows.
    // For 300 the low seven bits are 0x2C, sent as 0xAC, and 300 >> 7 leaves 0x02. The cases sit
    // on both sides of the steps at 128 and 16384.
    const Case cases[] = {
        {0, {0x00}},         {127, {0x7F}},         {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        PlayerData record = knownRecord();
        record.PlayerName = std::string(c.length, 'n');
        const std::vector<std::uint8_t> stream = encoded(record);
        // Counted from the end, since only the end byte, BrojRestarta and the name itself come
        // after the prefix.
        const std::size_t prefixAt = stream.size() - 1 - 4 - c.length - c.prefix.size();
        EXPECT_EQ(std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(prefixAt),
                                            stream.begin() +
                                                static_cast<std::ptrdiff_t>(prefixAt + c.prefix.size())),
                  c.prefix);
        PlayerData read;
        ASSERT_EQ(decodePlayerData(stream, read), std::nullopt);
        EXPECT_EQ(read.PlayerName, record.PlayerName);
    }
}

TEST(PlayerDataStream, RefusesToWriteANameTooLongToReadBack) {
    PlayerData record = knownRecord();
    // The name alone already fills the whole limit, so the bytes of the other records push the
    // stream past it.
    record.PlayerName = std::string(kMaxSaveStreamBytes, 'n');
    std::vector<std::uint8_t> out = {42};
    const auto error = encodePlayerData(record, out);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("too long"), std::string::npos);
    EXPECT_EQ(out, std::vector<std::uint8_t>{42});

    // The longest name that still fits is written and read back.
    record.PlayerName = std::string(kMaxSaveStreamBytes - 400, 'n');
    // Without the name and its prefix a stream takes 303 bytes, so the 400 kept free cover those
    // and a prefix of up to five bytes.
    PlayerData read;
    ASSERT_EQ(decodePlayerData(encoded(record), read), std::nullopt);
    EXPECT_EQ(read.PlayerName.size(), record.PlayerName.size());
}

// ---- Refusals ---------------------------------------------------------------------------------------

// A stream of the game's shape whose name record is given raw, to try length prefixes on.
std::vector<std::uint8_t> withRawName(std::initializer_list<std::uint8_t> nameRecord) {
    HandBuiltStream s = streamStart("PlayerData", gameMembers());
    // Zero has the same four bytes as an integer and as a float, so one call serves the eight
    // floats and the level, and all nine are acceptable. That leaves the name record as the only
    // possible cause of a refusal.
    for (int i = 0; i < 9; ++i) {
        s.int32(0);
    }
    s.bytes({0}).bytes(nameRecord).int32(0).bytes({11});
    return s.take();
}

std::vector<std::uint8_t> withMembers(std::string_view className, const std::vector<HandMember>& members) {
    HandBuiltStream s = streamStart(className, members);
    return testing::gameValues(s).take();
}

// Takes the bytes by value, so the caller's good stream stays intact for the next case; at()
// throws on an offset past the end instead of writing there.
std::vector<std::uint8_t> changed(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

struct Refusal {
    std::string what;
    std::vector<std::uint8_t> stream;
    // A fragment that must occur somewhere in the error, not the whole message.
    std::string reason;
};

std::vector<Refusal> refusals() {
    const std::vector<std::uint8_t> good = withMembers("PlayerData", gameMembers());
    const std::size_t libraryAt = 17;
    // Skips the library record's type, id, one-byte length and text; the single length byte holds
    // only for a library name shorter than 128 characters.
    const std::size_t classAt = libraryAt + 1 + 4 + 1 + testing::kHandLibraryName.size();
    // streamStart stops where the values begin, so its size is their offset, and the class's
    // library id is the last four bytes before it.
    const std::size_t valuesAt = streamStart("PlayerData", gameMembers()).take().size();
    const std::size_t classLibraryIdAt = valuesAt - 4;
    const std::size_t gameOverAt = valuesAt + 36;
    const std::size_t nameRecordAt = valuesAt + 37;
    const std::size_t endAt = good.size() - 1;

    std::vector<HandMember> eleven = gameMembers();
    eleven.pop_back();
    std::vector<HandMember> thirteen = gameMembers();
    thirteen.push_back({"Extra", 0, 8});
    std::vector<HandMember> levelAsSingle = gameMembers();
    // Indices here count from 0, while the messages count members from 1: renaming index 3 is
    // reported as member 4.
    levelAsSingle[2].primitiveType = 11;
    std::vector<HandMember> nameAsPrimitive = gameMembers();
    nameAsPrimitive[10] = {"PlayerName", 0, 8};
    std::vector<HandMember> gameOverAsInt = gameMembers();
    gameOverAsInt[9].primitiveType = 8;
    std::vector<HandMember> swapped = gameMembers();
    std::swap(swapped[0], swapped[1]);
    std::vector<HandMember> renamed = gameMembers();
    renamed[3].name = "Money";

    // Each entry breaks one thing, so the reason is unambiguous. In the length prefixes, 0x83 0x00
    // spells 3 in two bytes where one would do. Four bytes carry 28 bits, so a fifth byte of 0x07
    // reaches exactly 2^31-1 and 0x08 goes past it. The last cut, 10 bytes into the values, leaves
    // missiles and points whole and two bytes of the level, which is why 'level' is named.
    return {
        {"another class", withMembers("PlayerData2", gameMembers()), "class name is 'PlayerData2'"},
        {"eleven members", withMembers("PlayerData", eleven), "member count is 11, expected 12"},
        {"thirteen members", withMembers("PlayerData", thirteen), "member count is 13, expected 12"},
        {"level as Single", withMembers("PlayerData", levelAsSingle),
         "primitive type of 'level' is 11, expected 8"},
        {"name as primitive", withMembers("PlayerData", nameAsPrimitive), "binary type of 'PlayerName' is 0"},
        {"GameOver as Int32", withMembers("PlayerData", gameOverAsInt), "primitive type of 'GameOver' is 8"},
        {"members in another order", withMembers("PlayerData", swapped), "member 1's name is 'points'"},
        {"member renamed", withMembers("PlayerData", renamed), "member 4's name is 'Money'"},
        {"header record type", changed(good, 0, 1), "header's record type is 1, expected 0"},
        {"root id", changed(good, 1, 2), "root id is 2"},
        {"header id", changed(good, 5, 0xFE), "header id is -2, expected -1"},
        {"major version", changed(good, 9, 2), "major version is 2"},
        {"minor version", changed(good, 13, 1), "minor version is 1"},
        {"library record type", changed(good, libraryAt, 5), "library's record type is 5"},
        {"library id zero", changed(good, libraryAt + 1, 0), "library id 0 is not positive"},
        {"class record type", changed(good, classAt, 4), "class's record type is 4"},
        {"class object id", changed(good, classAt + 1, 2), "class's object id is 2"},
        {"class library id", changed(good, classLibraryIdAt, 3), "class's library id is 3, expected 2"},
        {"GameOver byte 2", changed(good, gameOverAt, 2), "'GameOver' is the byte 2, not 0 or 1"},
        {"name record type", changed(good, nameRecordAt, 7), "name's record type is 7"},
        {"name object id of the class", changed(good, nameRecordAt + 1, 1), "name's object id 1"},
        {"end record type", changed(good, endAt, 12), "end record's type is 12"},
        {"name prefix over-long", withRawName({6, 3, 0, 0, 0, 0x83, 0x00, 'A', 'n', 'a'}),
         "more bytes than it needs"},
        {"name prefix fifth byte too big", withRawName({6, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x08}),
         "does not fit in 31 bits"},
        {"name prefix of six bytes", withRawName({6, 3, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "does not fit in 31 bits"},
        {"name longer than the data", withRawName({6, 3, 0, 0, 0, 0x7F, 'A', 'n', 'a'}),
         "player name is 127 bytes long but only"},
        {"name of 2^31-1 bytes", withRawName({6, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
         "player name is 2147483647 bytes long"},
        {"empty file", {}, "cut short"},
        {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 9), "cut short"},
        {"cut before the end record",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(endAt)),
         "cut short: the stream ends before the end record's type"},
        {"cut inside a value",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(valuesAt + 10)),
         "before 'level'"},
    };
}

TEST(PlayerDataStream, RefusesEveryOtherShapeWithItsReason) {
    for (const auto& refusal : refusals()) {
        SCOPED_TRACE(refusal.what);
        // Starts from a filled record, not a default one, so that even a partial write or a reset
        // to defaults would show.
        PlayerData out = knownRecord();
        const auto error = decodePlayerData(refusal.stream, out);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(refusal.reason), std::string::npos) << *error;
        EXPECT_EQ(out, knownRecord()) << "a refused stream must not touch the output";
    }
}

TEST(PlayerDataStream, RefusesTheStreamCutAtEveryByte) {
    const std::vector<std::uint8_t> whole = knownStream();
    // Begins with the empty stream and stops one byte short of the whole, where only the end
    // record is lacking; that too must be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        PlayerData out;
        EXPECT_TRUE(decodePlayerData(std::span(whole.data(), length), out).has_value())
            << "cut at " << length;
    }
}

TEST(PlayerDataStream, AcceptsWhatTheFormatLeavesFree) {
    // Another library name and id, another id for the name, and old bytes after the end record.
    HandBuiltStream s = streamStart("PlayerData", gameMembers(), 9, "X");
    std::vector<std::uint8_t> bytes = testing::gameValues(s, 77).take();
    // The trailing bytes include another 0x0B, so the reader must stop at the first end record and
    // ignore what follows it.
    bytes.insert(bytes.end(), {0x6F, 0x6C, 0x64, 0x0B, 0x00, 0xFF});

    PlayerData read;
    ASSERT_EQ(decodePlayerData(bytes, read), std::nullopt);
    EXPECT_EQ(read.PlayerName, "Ana");
}

} // namespace
} // namespace radarline
