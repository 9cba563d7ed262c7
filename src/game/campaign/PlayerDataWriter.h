#pragma once

#include "game/campaign/PlayerData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

// Encodes one record as the complete save stream, byte for byte the same for the same record.
// Fails only for what the reader would refuse: a name so long that the stream would exceed
// kMaxSaveStreamBytes, or a level outside the campaign's range. `out` is replaced only on success.
std::optional<std::string> encodePlayerData(const PlayerData& record, std::vector<std::uint8_t>& out);

} // namespace radarline
