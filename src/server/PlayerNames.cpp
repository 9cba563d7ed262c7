#include "server/PlayerNames.h"

#include "game/campaign/PlayerNameRule.h"

#include <cstdint>

namespace radarline::server {

namespace {

// Decodes one UTF-8 sequence at `at`, moving past it; -1 for a malformed one.
long decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    long code = 0;
    long smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return -1;
    }
    if (at + length > text.size()) {
        return -1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return -1;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return -1;
    }
    at += length;
    return code;
}

void encode(long code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

long smallLetter(long code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7) ||
        (code >= 0x391 && code <= 0x3AB && code != 0x3A2) || (code >= 0x410 && code <= 0x42F)) {
        return code + 32;
    }
    if (code >= 0x400 && code <= 0x40F) {
        return code + 80; // Cyrillic capitals with a mark: Ђ -> ђ, Ј -> ј, Љ -> љ ...
    }
    // Latin Extended-A pairs capitals and small letters side by side; its few odd ones stay as they are.
    if (code >= 0x100 && code <= 0x137 && code % 2 == 0 && code != 0x130) {
        return code + 1;
    }
    if ((code >= 0x139 && code <= 0x148 && code % 2 == 1) ||
        (code >= 0x179 && code <= 0x17E && code % 2 == 1)) {
        return code + 1;
    }
    if (code >= 0x14A && code <= 0x177 && code % 2 == 0) {
        return code + 1;
    }
    return code;
}

} // namespace

bool isUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (decode(text, at) < 0) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> onlineNameRefusal(std::string_view name) {
    if (name.empty()) {
        return std::string("A player name cannot be empty.");
    }
    if (auto refusal = playerNameRefusal(name)) {
        return refusal;
    }
    std::size_t at = 0;
    while (at < name.size()) {
        const long code = decode(name, at);
        if (code < 0) {
            return std::string("A player name must be UTF-8 text.");
        }
        if (code == ' ') {
            return std::string("A player name cannot hold a space.");
        }
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
            return std::string("A player name cannot hold a control character.");
        }
    }
    return std::nullopt;
}

std::string nameKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t start = at;
        const long code = decode(name, at);
        if (code < 0) {
            key += name[start];
            at = start + 1;
            continue;
        }
        encode(smallLetter(code), key);
    }
    return key;
}

} // namespace radarline::server
