#include "game/campaign/PlayerDataWriter.h"

#include "engine/util/BitCast.h"
#include "game/campaign/NonFiniteName.h"
#include "game/campaign/PlayerDataLayout.h"
#include "game/state/LevelRange.h"
#include "game/state/SaveSettings.h"

#include <cmath>
#include <string_view>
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
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }

    void int32(std::int32_t value) { uint32(static_cast<std::uint32_t>(value)); }

    // The bit pattern as it is.
    void single(float value) { uint32(bitCast<std::uint32_t>(value)); }

    void boolean(bool value) { byte(value ? 1 : 0); }

    void lengthPrefixed(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace

std::optional<std::string> encodePlayerData(const PlayerData& record, std::vector<std::uint8_t>& out) {
    if (!levelInRange(record.level)) {
        return "the level " + std::to_string(record.level) + " is outside the campaign's range, " +
               levelRangeText() + ", and would not read back";
    }
    // The reader refuses these too: a save holding one would stand in the way of the campaign it is of.
    for (const auto& [name, value] :
         {std::pair{"missiles", record.missiles}, std::pair{"points", record.points},
          std::pair{"money", record.money}, std::pair{"RadarUpdate", record.RadarUpdate},
          std::pair{"RocketUpdate", record.RocketUpdate}, std::pair{"LevelMoney", record.LevelMoney},
          std::pair{"RearmUpdate", record.RearmUpdate}, std::pair{"TDRate", record.TDRate}}) {
        if (!std::isfinite(value)) {
            return std::string("'") + name + "' is " + nonFiniteName(value) +
                   ", not a finite number, and would not read back";
        }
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
        if (member.binaryType == layout::kBinaryTypePrimitive) {
            stream.byte(member.primitiveType);
        }
    }
    stream.int32(layout::kLibraryId);

    stream.single(record.missiles);
    stream.single(record.points);
    stream.int32(record.level);
    stream.single(record.money);
    stream.single(record.RadarUpdate);
    stream.single(record.RocketUpdate);
    stream.single(record.LevelMoney);
    stream.single(record.RearmUpdate);
    stream.single(record.TDRate);
    stream.boolean(record.GameOver);
    stream.byte(layout::kBinaryObjectString);
    stream.int32(layout::kNameObjectId);
    stream.lengthPrefixed(record.PlayerName);
    stream.int32(record.BrojRestarta);

    stream.byte(layout::kMessageEnd);

    if (stream.bytes().size() > kMaxSaveStreamBytes) {
        return "the player name is " + std::to_string(record.PlayerName.size()) +
               " bytes long, too long to save";
    }
    out = std::move(stream.bytes());
    return std::nullopt;
}

} // namespace radarline
