/*
 * Decodes a save stream into a PlayerData in one forward pass. decodePlayerData runs the header,
 * library, class, values and end steps in stream order over one StreamCursor, and stops at the
 * first that fails. The cursor keeps the position and the error, so a step only returns whether to
 * go on. The class description is compared with the layout's member table before any value is
 * read, which is why the values can then be taken in table order without type checks of their own.
 */
#include "game/campaign/PlayerDataReader.h"

#include "engine/util/BitCast.h"
#include "game/campaign/NonFiniteName.h"
#include "game/campaign/PlayerDataLayout.h"
#include "game/campaign/SaveRecordFields.h"
#include "game/state/LevelRange.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

namespace radarline {

namespace layout = player_data_layout;

namespace {

// Text taken from a file goes into messages that end up in logs and terminals: keep it short and
// show anything but plain printable ASCII as escapes.
std::string shown(std::string_view text) {
    // Counts input characters, not output: 40 unprintable bytes come out as 160 characters of
    // escapes.
    constexpr std::size_t kMaxShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped as well, so a quote in the text can't look like
        // the closing one.
        if (c >= 0x20 && c < 0x7F && c != '\'' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    out += text.size() > kMaxShown ? "'..." : "'";
    return out;
}

// A cursor over the stream that remembers the first reason to refuse it. Every read checks the bytes
// left before it touches them, so a length or count from the file is never trusted on its own.
class StreamCursor {
public:
    explicit StreamCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    const std::string& error() const { return error_; }

    // `at` is the offset where the offending item starts.
    bool fail(const std::string& reason, std::size_t at) {
        // A later failure leaves the message alone, so the reason stays the one closest to the
        // cause.
        if (error_.empty()) {
            error_ = reason + " (at byte " + std::to_string(at) + ")";
        }
        // The fixed false lets callers report and stop in one statement.
        return false;
    }

    std::size_t position() const { return position_; }

    bool byte(std::uint8_t& out, std::string_view what) {
        if (!need(1, what)) {
            return false;
        }
        out = bytes_[position_++];
        return true;
    }

    bool uint32(std::uint32_t& out, std::string_view what) {
        if (!need(4, what)) {
            return false;
        }
        out = 0;
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The cast comes before the
            // shift because a plain byte would be promoted to int, where a shift by 24 could reach
            // the sign bit.
            out |= static_cast<std::uint32_t>(bytes_[position_++]) << (8 * i);
        }
        return true;
    }

    bool int32(std::int32_t& out, std::string_view what) {
        std::uint32_t raw = 0;
        if (!uint32(raw, what)) {
            return false;
        }
        // Keeps the bit pattern, so FF FF FF FF reads as -1, the header id that readHeader
        // expects.
        out = static_cast<std::int32_t>(raw);
        return true;
    }

    // Every float of a save is a count or an amount: NaN and the infinities only come from a damaged or
    // crafted file, could never be given with --set, and would show as "NaN" on the table.
    bool finiteSingle(float& out, std::string_view what) {
        // Taken before the read, which moves position_ past the item the message has to point at.
        const std::size_t start = position_;
        std::uint32_t raw = 0;
        if (!uint32(raw, what)) {
            return false;
        }
        out = bitCast<float>(raw);
        // A refused value has already been written to out; that does no harm because
        // decodePlayerData drops the whole record on failure.
        if (!std::isfinite(out)) {
            return fail(std::string(what) + " is " + nonFiniteName(out) + ", not a finite number", start);
        }
        return true;
    }

    bool boolean(bool& out, std::string_view what) {
        const std::size_t start = position_;
        std::uint8_t raw = 0;
        if (!byte(raw, what)) {
            return false;
        }
        if (raw > 1) {
            return fail(std::string(what) + " is the byte " + std::to_string(raw) + ", not 0 or 1", start);
        }
        out = raw == 1;
        return true;
    }

    // Gathers the length seven bits at a time until a byte without the high bit, then copies that
    // many bytes. For example AC 02 is 0x2C + (2 << 7) = 44 + 256 = 300.
    bool lengthPrefixed(std::string& out, std::string_view what) {
        const std::size_t start = position_;
        std::uint32_t length = 0;
        for (std::size_t i = 0;; ++i) {
            std::uint8_t part = 0;
            if (!byte(part, std::string(what) + "'s length")) {
                return false;
            }
            const bool last = (part & 0x80) == 0;
            // The fifth byte supplies bits 28 to 30, so only its low three bits may be set. The
            // test also refuses a continuation bit there, which ends the loop after five bytes at
            // the latest and keeps the shift at 28 or less.
            if (i + 1 == layout::kMaxLengthPrefixBytes && part > 0x07) {
                return fail(std::string(what) + "'s length does not fit in 31 bits", start);
            }
            // A last byte of zero adds nothing: 85 00 would mean 5, which 05 says alone. A single
            // 00 passes because i is 0, and gives an empty string.
            if (last && i > 0 && part == 0) {
                return fail(std::string(what) + "'s length is written in more bytes than it needs", start);
            }
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
            if (last) {
                break;
            }
        }
        const std::size_t left = bytes_.size() - position_;
        // Compared with the bytes left before assign, so a short file that claims a huge length
        // causes no large allocation. Equal is fine: the text may end exactly at the end of the
        // stream.
        if (length > left) {
            return fail(std::string(what) + " is " + std::to_string(length) + " bytes long but only " +
                            std::to_string(left) + " are left",
                        start);
        }
        out.assign(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return true;
    }

    bool expectByte(std::uint8_t expected, std::string_view what) {
        return expectValue(&StreamCursor::byte, expected, what);
    }

    bool expectInt32(std::int32_t expected, std::string_view what) {
        return expectValue(&StreamCursor::int32, expected, what);
    }

    bool expectString(std::string_view expected, std::string_view what) {
        const std::size_t start = position_;
        std::string value;
        if (!lengthPrefixed(value, what)) {
            return false;
        }
        if (value != expected) {
            return fail(std::string(what) + " is " + shown(value) + ", expected " + shown(expected), start);
        }
        return true;
    }

private:
    // Reads one value with `read` and refuses the stream unless it is `expected`.
    template <typename T>
    bool expectValue(bool (StreamCursor::*read)(T&, std::string_view), T expected, std::string_view what) {
        // T is deduced from both the reading method and the expected value, so the two have to
        // agree in type.
        const std::size_t start = position_;
        T value{};
        if (!(this->*read)(value, what)) {
            return false;
        }
        if (value != expected) {
            // to_string promotes a byte to int, so it prints as a number and not as a character.
            return fail(std::string(what) + " is " + std::to_string(value) + ", expected " +
                            std::to_string(expected),
                        start);
        }
        return true;
    }

    bool need(std::size_t count, std::string_view what) {
        // The subtraction can't wrap: position_ stays within the size because it advances only
        // after a check here or the one in lengthPrefixed.
        if (bytes_.size() - position_ < count) {
            return fail("cut short: the stream ends before " + std::string(what), position_);
        }
        return true;
    }

    // A view, not a copy: the caller's bytes have to outlive the cursor.
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::string error_;
};

bool readHeader(StreamCursor& in) {
    // Each check consumes its bytes, so the order of the operands is the order of the stream.
    return in.expectByte(layout::kSerializationHeader, "the header's record type") &&
           in.expectInt32(layout::kRootId, "the header's root id") &&
           in.expectInt32(layout::kHeaderId, "the header id") &&
           in.expectInt32(layout::kMajorVersion, "the major version") &&
           in.expectInt32(layout::kMinorVersion, "the minor version");
}

// Hands the library id on for readClass to compare. The name is read only to move the cursor past
// it.
bool readLibrary(StreamCursor& in, std::int32_t& libraryId) {
    std::string ignoredName;
    if (!in.expectByte(layout::kBinaryLibrary, "the library's record type")) {
        return false;
    }
    const std::size_t idStart = in.position();
    if (!in.int32(libraryId, "the library id")) {
        return false;
    }
    if (libraryId <= 0) {
        return in.fail("the library id " + std::to_string(libraryId) + " is not positive", idStart);
    }
    return in.lengthPrefixed(ignoredName, "the library name");
}

// Checks the description in the order it is stored: all names, then all binary types, then the
// primitive types, and last the library id. The count is compared before the loops, which run over
// the layout's table and not over a number from the file.
bool readClass(StreamCursor& in, std::int32_t libraryId) {
    if (!in.expectByte(layout::kClassWithMembersAndTypes, "the class's record type") ||
        !in.expectInt32(layout::kClassObjectId, "the class's object id") ||
        !in.expectString(layout::kClassName, "the class name") ||
        !in.expectInt32(static_cast<std::int32_t>(layout::kMembers.size()), "the member count")) {
        return false;
    }
    for (std::size_t i = 0; i < layout::kMembers.size(); ++i) {
        if (!in.expectString(layout::kMembers[i].name, "member " + std::to_string(i + 1) + "'s name")) {
            return false;
        }
    }
    for (const auto& member : layout::kMembers) {
        if (!in.expectByte(member.binaryType, "the binary type of '" + std::string(member.name) + "'")) {
            return false;
        }
    }
    for (const auto& member : layout::kMembers) {
        // The string member has no primitive type byte, so it is skipped here; reading one for it
        // would shift everything after it.
        if (member.binaryType == layout::kBinaryTypePrimitive &&
            !in.expectByte(member.primitiveType,
                           "the primitive type of '" + std::string(member.name) + "'")) {
            return false;
        }
    }
    // Ties the class to the library record read earlier, whatever positive id that one gave.
    return in.expectInt32(libraryId, "the class's library id");
}

// Unlike the other values, the name is a record of its own: a type byte, an object id, then the
// length and text.
bool readName(StreamCursor& in, std::string& name) {
    std::int32_t objectId = 0;
    if (!in.expectByte(layout::kBinaryObjectString, "the name's record type")) {
        return false;
    }
    const std::size_t idStart = in.position();
    if (!in.int32(objectId, "the name's object id")) {
        return false;
    }
    // The class record already holds its own object id, so the name may not reuse it.
    if (objectId <= 0 || objectId == layout::kClassObjectId) {
        return in.fail(
            "the name's object id " + std::to_string(objectId) + " is not a positive id of its own", idStart);
    }
    return in.lengthPrefixed(name, "the player name");
}

// A level outside the campaign's range could only come from a damaged or crafted file, and the battle's
// arithmetic on it would overflow.
bool readInt32(StreamCursor& in, std::int32_t& value, const std::string& what, GameStateField::Limit limit) {
    const std::size_t start = in.position();
    if (!in.int32(value, what)) {
        return false;
    }
    // Only rows marked with this limit are held to the level range; other integers pass as read.
    if (limit == GameStateField::Limit::LevelRange && !levelInRange(value)) {
        return in.fail(what + " is " + std::to_string(value) + ", not a level " + levelRangeText(), start);
    }
    return true;
}

// The row's member type picks the read at compile time, so a new type in the variant would fall
// into the last branch and has to be string-like or get a branch of its own.
bool readValue(StreamCursor& in, PlayerData& record, const SaveRecordField& field) {
    const std::string what = "'" + std::string(field.name) + "'";
    return std::visit(
        [&]<typename T>(SavedMember<T> saved) {
            T& value = record.*saved.record;
            if constexpr (std::is_same_v<T, float>) {
                return in.finiteSingle(value, what);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return readInt32(in, value, what, field.limit());
            } else if constexpr (std::is_same_v<T, bool>) {
                return in.boolean(value, what);
            } else {
                return readName(in, value);
            }
        },
        field.member);
}

bool readValues(StreamCursor& in, PlayerData& record) {
    // Nothing in the stream marks which value comes next; the table's order alone decides it.
    for (const SaveRecordField& field : kSaveRecordFields) {
        if (!readValue(in, record, field)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> decodePlayerData(std::span<const std::uint8_t> bytes, PlayerData& out) {
    StreamCursor in(bytes);
    std::int32_t libraryId = 0;
    // Filled in place of out, so a stream refused halfway leaves the caller's record untouched.
    PlayerData record;
    if (readHeader(in) && readLibrary(in, libraryId) && readClass(in, libraryId) && readValues(in, record) &&
        in.expectByte(layout::kMessageEnd, "the end record's type")) {
        out = std::move(record);
        return std::nullopt;
    }
    // Every false above comes from the cursor's fail, so the reason is not empty here.
    return in.error();
}

} // namespace radarline
