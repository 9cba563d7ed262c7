/*
 * Turns an address, or the first line of the setting file, into a host and port. The parser strips
 * the scheme and one closing slash, splits host from port in a bracketed or a plain branch, and
 * sends both to the same port check. The host is stored without brackets, and origin() puts them
 * back. Reading the setting keeps three outcomes apart: none, a usable address, and a reason for
 * refusal.
 */
#include "online/ServerAddress.h"

#include "engine/storage/FileRead.h"

#include <charconv>

namespace radarline {

namespace {

// Leaves out '/', '@', '?' and ':', so a path, a user name or a query cannot pass as part of a
// host.
bool hostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

std::string ServerAddress::origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::variant<ServerAddress, std::string> ServerAddress::parse(std::string_view text) {
    const std::string_view scheme = "http://";
    if (text.substr(0, scheme.size()) != scheme) {
        return std::string("a server address is http://HOST:PORT (plain http to that address only)");
    }
    std::string_view rest = text.substr(scheme.size());
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    ServerAddress address;
    std::string_view portText;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        // A bracket closing at index 1 is "[]", a host with nothing in it.
        if (close == std::string_view::npos || close == 1) {
            return std::string("the server address's IPv6 host has no closing ]");
        }
        const std::string_view inside = rest.substr(1, close - 1);
        for (const char c : inside) {
            // Dots stay allowed for IPv6 forms that end in an IPv4 address, such as
            // ::ffff:1.2.3.4.
            if (!(hostCharacter(c) || c == ':') || c == '-') {
                return std::string("the server address's IPv6 host holds a character an address cannot");
            }
        }
        address.host = std::string(inside);
        rest = rest.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return std::string("the server address has something after its host that is not :PORT");
        }
        portText = rest.empty() ? rest : rest.substr(1);
        if (!rest.empty() && portText.empty()) {
            return std::string("the server address's port is empty");
        }
    } else {
        const std::size_t colon = rest.find(':');
        // With no colon the position is npos, and the whole rest is the host.
        const std::string_view host = rest.substr(0, colon);
        if (host.empty()) {
            return std::string("the server address has no host");
        }
        for (const char c : host) {
            if (!hostCharacter(c)) {
                return std::string("the server address is http://HOST:PORT, with nothing after the port");
            }
        }
        address.host = std::string(host);
        if (colon != std::string_view::npos) {
            portText = rest.substr(colon + 1);
            if (portText.empty()) {
                return std::string("the server address's port is empty");
            }
        }
    }
    // Without a port the default of 80 stands. "80x" is refused because parsing stops before the
    // x, "99999999999" because it overflows an int, and "0" or "70000" by the range.
    if (!portText.empty()) {
        int port = 0;
        const auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc{} || ptr != portText.data() + portText.size() || port < 1 || port > 65535) {
            return std::string(
                "the server address's port is a number from 1 to 65535, with nothing after it");
        }
        address.port = port;
    }
    return address;
}

std::variant<std::monostate, ServerAddress, std::string>
ServerAddress::fromSetting(const std::filesystem::path& folder) {
    const FileRead read = FileRead::prefix(folder / kSettingFile, 4096);
    if (read.status == FileRead::Status::Missing) {
        return std::monostate{};
    }
    if (read.status == FileRead::Status::Failed) {
        return "the server setting cannot be read: " + read.error;
    }
    std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    // Lines after the first are ignored, and a file without a newline is taken whole.
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    // A blank first line means the same as no file, so it is not reported as an error.
    if (text.empty()) {
        return std::monostate{};
    }
    auto parsed = parse(text);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return "the server setting is not used: " + *error;
    }
    return std::get<ServerAddress>(parsed);
}

} // namespace radarline
