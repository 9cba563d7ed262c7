#pragma once

#include "engine/platform/StorageSync.h"

#include <filesystem>
#include <string>
#include <variant>

namespace radarline {

// The secret the game signs in to a server with: made from the system's random source at the first
// sign-in (32 bytes, written as 64 hex digits) and kept in the data folder, readable by the player
// alone (mode 0600), so that the name stays theirs on that server. It is never logged. A file that is
// there but is not a secret is left as it is and refused, rather than replaced: replacing it would lose
// the name on every server it was used with.
class PlayerSecret {
public:
    static constexpr const char* kFileName = "PlayerSecret.txt";

    // The secret, or why there is none.
    static std::variant<std::string, std::string> loadOrMake(const std::filesystem::path& folder,
                                                             StorageSync* sync = nullptr);
};

} // namespace radarline
