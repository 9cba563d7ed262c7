#include "engine/util/JsonEscape.h"

#include "engine/util/Utf8.h"

#include <cstdint>

namespace radarline {

namespace {

// Moves `at` past each character it reads, so a bad digit leaves `at` just after it; with fewer
// than four characters left nothing moves.
bool hex4(std::string_view text, std::size_t& at, std::uint32_t& out) {
    if (at + 4 > text.size()) {
        return false;
    }
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text[at++];
        out <<= 4;
        if (c >= '0' && c <= '9') {
            out |= static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            out |= static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            out |= static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

bool readJsonEscape(std::string_view text, std::size_t& at, std::string& out) {
    if (at >= text.size()) {
        return false;
    }
    const char c = text[at++];
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += c;
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u': {
        std::uint32_t code = 0;
        if (!hex4(text, at, code)) {
            return false;
        }
        if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            if (text.substr(at, 2) != "\\u") {
                return false;
            }
            at += 2;
            if (!hex4(text, at, low) || low < 0xDC00 || low >= 0xE000) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            // A low half with no high half before it is no character, and appendUtf8 must not be
            // given a surrogate.
            return false;
        }
        appendUtf8(out, static_cast<char32_t>(code));
        return true;
    }
    default:
        return false;
    }
}

} // namespace radarline
