#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace radarline {

// The game's server, as the player gives it: "http://HOST[:PORT]" (a name, an IPv4 address or an
// IPv6 one in brackets; port 80 when none), nothing after it but an optional "/". The game talks
// plain http to that address only; an address of another form is refused with the reason rather than
// guessed at, so no typing slip sends a player's secret somewhere else.
struct ServerAddress {
    std::string host;
    int port = 80;

    // "http://host:port", as the log and the README write it.
    std::string origin() const;

    static std::variant<ServerAddress, std::string> parse(std::string_view text);

    // The setting kept in the data folder: the file's first line is the address.
    static constexpr const char* kSettingFile = "Server.txt";
    // The address the data folder's setting names: nothing when there is none (the game stays
    // offline), or the reason the setting cannot be used.
    static std::variant<std::monostate, ServerAddress, std::string>
    fromSetting(const std::filesystem::path& folder);
};

} // namespace radarline
