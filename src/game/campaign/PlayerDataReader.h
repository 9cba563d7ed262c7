#pragma once

#include "game/campaign/PlayerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace radarline {

// Reads one save stream of exactly the shape the writer makes: header, one library (any name), the
// PlayerData class record with its twelve members and types, their values with the name as a string
// record, and the end record. Anything else (cut short, damaged, another class, other members or
// member types, a level outside the campaign's range) is refused with the reason, and nothing is built
// from it. Bytes after the end record
// are not looked at: files written by earlier versions may hold the tail of a longer old stream there.
//
// Returns nothing on success, or the reason for the refusal. `out` is replaced only on success.
std::optional<std::string> decodePlayerData(std::span<const std::uint8_t> bytes, PlayerData& out);

} // namespace radarline
