#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The one shape of a PlayerData stream, shared by the writer and the reader so the two cannot drift
// apart. It is a small, fixed subset of the .NET binary serialisation format (MS-NRBF): one class
// record with its member types inline, one string, no references.
namespace radarline::player_data_layout {

// Record type bytes.
inline constexpr std::uint8_t kSerializationHeader = 0;
inline constexpr std::uint8_t kClassWithMembersAndTypes = 5;
inline constexpr std::uint8_t kBinaryObjectString = 6;
inline constexpr std::uint8_t kMessageEnd = 11;
inline constexpr std::uint8_t kBinaryLibrary = 12;

// BinaryTypeEnum.
inline constexpr std::uint8_t kBinaryTypePrimitive = 0;
inline constexpr std::uint8_t kBinaryTypeString = 1;

// PrimitiveTypeEnum.
inline constexpr std::uint8_t kPrimitiveBoolean = 1;
inline constexpr std::uint8_t kPrimitiveInt32 = 8;
inline constexpr std::uint8_t kPrimitiveSingle = 11;

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// The ids our writer gives; the reader checks only that they agree with each other.
inline constexpr std::int32_t kClassObjectId = kRootId;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kNameObjectId = 3;

inline constexpr std::string_view kClassName = "PlayerData";

struct Member {
    std::string_view name;
    std::uint8_t binaryType;
    // Only for primitive members.
    std::uint8_t primitiveType;
};

inline constexpr std::array<Member, 12> kMembers = {{
    {"missiles", kBinaryTypePrimitive, kPrimitiveSingle},
    {"points", kBinaryTypePrimitive, kPrimitiveSingle},
    {"level", kBinaryTypePrimitive, kPrimitiveInt32},
    {"money", kBinaryTypePrimitive, kPrimitiveSingle},
    {"RadarUpdate", kBinaryTypePrimitive, kPrimitiveSingle},
    {"RocketUpdate", kBinaryTypePrimitive, kPrimitiveSingle},
    {"LevelMoney", kBinaryTypePrimitive, kPrimitiveSingle},
    {"RearmUpdate", kBinaryTypePrimitive, kPrimitiveSingle},
    {"TDRate", kBinaryTypePrimitive, kPrimitiveSingle},
    {"GameOver", kBinaryTypePrimitive, kPrimitiveBoolean},
    {"PlayerName", kBinaryTypeString, 0},
    {"BrojRestarta", kBinaryTypePrimitive, kPrimitiveInt32},
}};

// A LengthPrefixedString's length: seven bits per byte, low bits first, at most five bytes, and never
// more than a non-negative int32 can hold.
inline constexpr std::size_t kMaxLengthPrefixBytes = 5;
inline constexpr std::uint32_t kMaxStringBytes = 0x7FFFFFFF;

} // namespace radarline::player_data_layout
