/*
 * Encodes a PlayerData as the stream that decodePlayerData accepts. encodePlayerData first turns
 * away records the reader would refuse, then appends header, library, class description, values
 * and end record to a StreamBytes, in the order the reader consumes them. Names, types and values
 * all follow the same table, so a change of row order moves them together. The caller's buffer is
 * replaced only on success; otherwise the reason is returned.
 */
#include "game/campaign/PlayerDataWriter.h"

#include "engine/util/BitCast.h"
#include "game/campaign/NonFiniteName.h"
#include "game/campaign/PlayerDataLayout.h"
#include "game/campaign/SaveRecordFields.h"
#include "game/state/LevelRange.h"
#include "game/state/SaveSettings.h"

#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

namespace radarline {

namespace layout = player_data_layout;

namespace {

// Little-endian whatever the host's order, so that a save moves between machines.
class StreamBytes {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }

    void uint32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            // The cast keeps the low eight bits of each shift, so 513 goes out as 01 02 00 00.
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }

    void int32(std::int32_t value) { uint32(static_cast<std::uint32_t>(value)); }

    // The bit pattern as it is.
    void single(float value) { uint32(bitCast<std::uint32_t>(value)); }

    void boolean(bool value) { byte(value ? 1 : 0); }

    void lengthPrefixed(std::string_view text) {
        // The narrowing relies on the caller: encodePlayerData bounds the name's size before it
        // gets here.
        auto length = static_cast<std::uint32_t>(text.size());
        // Writes seven bits per byte with the high bit meaning that more follow: 127 is 7F, 128 is
        // 80 01, 300 is AC 02. Stopping below 0x80 gives the shortest form, the only one the
        // reader takes; an empty text is a single 00.
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    // A mutable reference, so that encodePlayerData can move the finished buffer out.
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Why the record would not read back, if it would not: the reader refuses these too, and a save holding
// one would stand in the way of the campaign it is of. A level out of range is told before a number
// that is not finite.
std::optional<std::string> unreadable(const PlayerData& record) {
    for (const SaveRecordField& field : kSaveRecordFields) {
        // Null for rows of another type, so the tests below have to check it before they use the
        // pointer.
        const auto* level = std::get_if<SavedMember<std::int32_t>>(&field.member);
        if (level != nullptr && field.limit() == GameStateField::Limit::LevelRange &&
            !levelInRange(record.*level->record)) {
            return "the level " + std::to_string(record.*level->record) +
                   " is outside the campaign's range, " + levelRangeText() + ", and would not read back";
        }
    }
    // A second pass, since a single one would report whichever fault comes first in the table.
    for (const SaveRecordField& field : kSaveRecordFields) {
        const auto* number = std::get_if<SavedMember<float>>(&field.member);
        if (number != nullptr && !std::isfinite(record.*number->record)) {
            return "'" + std::string(field.name) + "' is " + nonFiniteName(record.*number->record) +
                   ", not a finite number, and would not read back";
        }
    }
    return std::nullopt;
}

void writeValue(StreamBytes& stream, const PlayerData& record, const SaveRecordField& field) {
    std::visit(
        [&]<typename T>(SavedMember<T> saved) {
            const T& value = record.*saved.record;
            if constexpr (std::is_same_v<T, float>) {
                stream.single(value);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                stream.int32(value);
            } else if constexpr (std::is_same_v<T, bool>) {
                stream.boolean(value);
            } else {
                // The name goes out as a whole string record, matching what readName expects in
                // its place.
                stream.byte(layout::kBinaryObjectString);
                stream.int32(layout::kNameObjectId);
                stream.lengthPrefixed(value);
            }
        },
        field.member);
}

} // namespace

std::optional<std::string> encodePlayerData(const PlayerData& record, std::vector<std::uint8_t>& out) {
    if (auto refusal = unreadable(record)) {
        return refusal;
    }
    // Everything but the name is a few hundred bytes; checking the name against the whole limit first
    // keeps the length prefix arithmetic far from overflowing.
    if (record.PlayerName.size() > kMaxSaveStreamBytes) {
        return "the player name is " + std::to_string(record.PlayerName.size()) +
               " bytes long, too long to save";
    }

    StreamBytes stream;
    stream.byte(layout::kSerializationHeader);
    stream.int32(layout::kRootId);
    stream.int32(layout::kHeaderId);
    stream.int32(layout::kMajorVersion);
    stream.int32(layout::kMinorVersion);

    stream.byte(layout::kBinaryLibrary);
    stream.int32(layout::kLibraryId);
    stream.lengthPrefixed(kSaveLibraryName);

    stream.byte(layout::kClassWithMembersAndTypes);
    stream.int32(layout::kClassObjectId);
    stream.lengthPrefixed(layout::kClassName);
    stream.int32(static_cast<std::int32_t>(layout::kMembers.size()));
    for (const auto& member : layout::kMembers) {
        stream.lengthPrefixed(member.name);
    }
    for (const auto& member : layout::kMembers) {
        stream.byte(member.binaryType);
    }
    for (const auto& member : layout::kMembers) {
        // The string member gets no byte here, just as readClass expects none.
        if (member.binaryType == layout::kBinaryTypePrimitive) {
            stream.byte(member.primitiveType);
        }
    }
    // Has to be the id written in the library record above, because the reader compares the two.
    stream.int32(layout::kLibraryId);

    for (const SaveRecordField& field : kSaveRecordFields) {
        writeValue(stream, record, field);
    }

    stream.byte(layout::kMessageEnd);

    // Checked again on the whole stream, since a name within the limit may exceed it together with
    // the records around it. The name is the only part whose length varies with the record, so the
    // message blames it.
    if (stream.bytes().size() > kMaxSaveStreamBytes) {
        return "the player name is " + std::to_string(record.PlayerName.size()) +
               " bytes long, too long to save";
    }
    out = std::move(stream.bytes());
    return std::nullopt;
}

} // namespace radarline
