#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace radarline::testing {

// Assembles save streams piece by piece, straight from the format's record layout and independent of
// the game's writer, so that tests can build both the exact stream the game must write and streams
// that differ from it in one chosen place.
class HandBuiltStream {
public:
    HandBuiltStream& bytes(std::initializer_list<std::uint8_t> values) {
        out_.insert(out_.end(), values);
        return *this;
    }
    HandBuiltStream& int32(std::int32_t value) {
        const auto raw = static_cast<std::uint32_t>(value);
        return bytes({static_cast<std::uint8_t>(raw), static_cast<std::uint8_t>(raw >> 8),
                      static_cast<std::uint8_t>(raw >> 16), static_cast<std::uint8_t>(raw >> 24)});
    }
    // A length below 128, which takes one prefix byte.
    HandBuiltStream& shortString(std::string_view text) {
        out_.push_back(static_cast<std::uint8_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
        return *this;
    }

    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

struct HandMember {
    std::string_view name;
    std::uint8_t binaryType;
    std::uint8_t primitiveType;
};

// The twelve members as the game writes them.
inline std::vector<HandMember> gameMembers() {
    return {
        {"missiles", 0, 11},    {"points", 0, 11},       {"level", 0, 8},       {"money", 0, 11},
        {"RadarUpdate", 0, 11}, {"RocketUpdate", 0, 11}, {"LevelMoney", 0, 11}, {"RearmUpdate", 0, 11},
        {"TDRate", 0, 11},      {"GameOver", 0, 1},      {"PlayerName", 1, 0},  {"BrojRestarta", 0, 8},
    };
}

inline constexpr std::string_view kHandLibraryName = "Some.Library, Version=1.0.0.0";

// Header, library and class record for a chosen class name and member list.
inline HandBuiltStream streamStart(std::string_view className, const std::vector<HandMember>& members,
                                   std::int32_t libraryId = 2,
                                   std::string_view libraryName = kHandLibraryName) {
    HandBuiltStream s;
    s.bytes({0}).int32(1).int32(-1).int32(1).int32(0);
    s.bytes({12}).int32(libraryId).shortString(libraryName);
    s.bytes({5}).int32(1).shortString(className).int32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) {
        s.shortString(m.name);
    }
    for (const auto& m : members) {
        s.bytes({m.binaryType});
    }
    for (const auto& m : members) {
        if (m.binaryType == 0) {
            s.bytes({m.primitiveType});
        }
    }
    s.int32(libraryId);
    return s;
}

// Values for the game's twelve members: all numbers zero and the name "Ana", then the end record.
inline HandBuiltStream& gameValues(HandBuiltStream& s, std::int32_t nameObjectId = 3) {
    for (int i = 0; i < 9; ++i) {
        s.int32(0);
    }
    s.bytes({0});
    s.bytes({6}).int32(nameObjectId).shortString("Ana");
    s.int32(0);
    return s.bytes({11});
}

} // namespace radarline::testing
