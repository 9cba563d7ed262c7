#pragma once

#include "game/campaign/SaveRecordFields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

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
    std::uint8_t binaryType = 0;
    // Only for primitive members.
    std::uint8_t primitiveType = 0;
};

// The members' names and types, as the save record's rows give them.
inline constexpr std::array<Member, kSaveRecordFields.size()> kMembers = [] {
    std::array<Member, kSaveRecordFields.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto& member = kSaveRecordFields[i].member;
        members[i].name = kSaveRecordFields[i].name;
        if (std::holds_alternative<SavedMember<std::string>>(member)) {
            members[i].binaryType = kBinaryTypeString;
        } else {
            members[i].binaryType = kBinaryTypePrimitive;
            members[i].primitiveType = std::holds_alternative<SavedMember<float>>(member)  ? kPrimitiveSingle
                                       : std::holds_alternative<SavedMember<bool>>(member) ? kPrimitiveBoolean
                                                                                           : kPrimitiveInt32;
        }
    }
    return members;
}();

// The writer gives the one string, the player's name, the one object id of its own (kNameObjectId).
static_assert(std::count_if(kMembers.begin(), kMembers.end(),
                            [](const Member& m) { return m.binaryType == kBinaryTypeString; }) == 1);

// A LengthPrefixedString's length: seven bits per byte, low bits first, at most five bytes, and never
// more than a non-negative int32 can hold.
inline constexpr std::size_t kMaxLengthPrefixBytes = 5;
inline constexpr std::uint32_t kMaxStringBytes = 0x7FFFFFFF;

} // namespace radarline::player_data_layout
