/*
 * Counts, cuts and filters UTF-8 text by code point. Counting, cutting and deleting only tell
 * continuation bytes from the rest, so they accept malformed text and go by where characters
 * start; only the filter for typed text decodes fully, through decode(), and rejects what is not
 * well formed.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace radarline {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `i` and its code point, or 0 when it is malformed.
std::size_t decode(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte's high bits give the length and its low bits the start of the value; each
    // later byte adds six bits. "ž" is C5 BE: 0x05 shifted left by six is 0x140, and 0x3E makes it
    // 0x17E.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::size_t Utf8::length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!isContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

bool Utf8::popBack(std::string& text) {
    if (text.empty()) {
        return false;
    }
    std::size_t end = text.size() - 1;
    // Steps back over continuation bytes to the lead byte. The check on end stops at the first
    // byte, so text made only of continuation bytes is erased whole.
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    text.erase(end);
    return true;
}

std::string Utf8::prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut waits for the start of the character after the last one wanted, so that one
            // keeps all its bytes.
            if (seen == count) {
                return std::string(text.substr(0, i));
            }
            ++seen;
        }
    }
    return std::string(text);
}

std::vector<std::string> Utf8::printableCodePoints(std::string_view typed) {
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < typed.size()) {
        std::uint32_t codePoint = 0;
        const std::size_t length = decode(typed, i, codePoint);
        if (length == 0) {
            // Skips a single byte, since a valid character may begin right after it.
            ++i;
            continue;
        }
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (!control) {
            result.emplace_back(typed.substr(i, length));
        }
        i += length;
    }
    return result;
}

} // namespace radarline
