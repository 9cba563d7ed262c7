/*
 * Checks and folds player names one UTF-8 character at a time. One decoder serves all three public
 * functions and reports an ill-formed sequence as -1, leaving the response to its caller: isUtf8
 * and onlineNameRefusal stop there, while nameKey copies the byte and goes on.
 */
#include "server/PlayerNames.h"

#include "engine/util/Utf8.h"
#include "game/state/PlayerNameRule.h"

#include <cstdint>

namespace radarline::server {

namespace {

// Decodes one UTF-8 character at `at`, moving past it; -1 for an ill-formed one.
long decode(std::string_view text, std::size_t& at) {
    // On failure `at` stays where it was, so a loop has to stop or step forward itself.
    const Utf8Step step = utf8StepAt(text, at);
    if (!step.wellFormed) {
        return -1;
    }
    const char32_t code = utf8CodePointAt(text, at, step.length);
    at += step.length;
    return static_cast<long>(code);
}

// In the first group the small letter lies 32 above its capital: 'A' 0x41 gives 'a' 0x61, and
// 0x391 gives 0x3B1. The exceptions 0xD7 (the multiplication sign) and 0x3A2 (unassigned) are not
// letters.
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
    // In these two ranges the capital has the odd code, unlike the ranges before and after: 0x139
    // becomes 0x13A.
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
        // 0x80 to 0x9F are the C1 controls, which well-formed UTF-8 can carry as two bytes.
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
            // Stepping over one byte keeps the loop moving on ill-formed text, and keeps names
            // with different bad bytes apart.
            key += name[start];
            at = start + 1;
            continue;
        }
        appendUtf8(key, static_cast<char32_t>(smallLetter(code)));
    }
    return key;
}

} // namespace radarline::server
