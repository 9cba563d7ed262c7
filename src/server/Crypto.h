#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace radarline::server {

// The few cryptographic operations the server needs, from OpenSSL's libcrypto.

// `count` bytes from the system's secure generator, as lower-case hex (2 * count characters).
std::string randomHex(std::size_t count);
// SHA-256 of `data`, as lower-case hex.
std::string sha256Hex(std::string_view data);
// HMAC-SHA-256 of `message` under `key`: the 32 raw bytes.
std::string hmacSha256(std::string_view key, std::string_view message);
// The stored form of a player's secret: PBKDF2-HMAC-SHA-256 with the salt, as lower-case hex. Slow on
// purpose, so a copy of the store does not give the secrets back cheaply.
std::string secretHash(std::string_view secret, std::string_view salt);
// Compares without an early exit, so the time taken does not tell how much of a hash matched.
bool constantTimeEquals(std::string_view a, std::string_view b);

} // namespace radarline::server
