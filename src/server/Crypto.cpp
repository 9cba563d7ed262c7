/*
 * Wraps OpenSSL's random generator, digests and key derivation in functions that take and return
 * strings. A failure reported by OpenSSL becomes a std::runtime_error, so a caller that gets a
 * value back has a complete result. Nothing is kept between calls.
 */
#include "server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace radarline::server {

namespace {

// Iterations of PBKDF2 for a secret: about a few milliseconds a sign-in on one core.
constexpr int kSecretIterations = 20000;

// Writes the high four bits first, so the byte 0x3a becomes "3a".
std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

} // namespace

std::string randomHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
    return hex(bytes.data(), count);
}

std::string sha256Hex(std::string_view data) {
    // EVP_MAX_MD_SIZE has room for the largest digest OpenSSL makes; `length` comes back as the 32
    // bytes SHA-256 fills, and only those are encoded.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return hex(digest, length);
}

std::string hmacSha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
             &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA-256 failed");
    }
    // The length is given because a raw digest can hold zero bytes, which would cut a C string
    // short.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// The result depends on kSecretIterations and the 32-byte output size as well as on secret and
// salt: after a change to either, hashes already stored no longer match.
std::string secretHash(std::string_view secret, std::string_view salt) {
    unsigned char derived[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kSecretIterations, EVP_sha256(), sizeof derived, derived) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return hex(derived, sizeof derived);
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    // This check also keeps b[i] in range in the loop.
    if (a.size() != b.size()) {
        return false;
    }
    // Gathers every differing bit: 'a' against 'c' leaves 0x02 set, and later equal bytes cannot
    // clear it.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
    }
    return difference == 0;
}

} // namespace radarline::server
