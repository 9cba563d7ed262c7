/*
 * Works on UTF-8 at two levels of strictness. utf8StepAt checks bytes against the rule for their
 * lead byte, and printableCodePoints walks text with it, decoding just the steps found
 * well-formed. Utf8::length, popBack and prefix validate nothing: they find characters by their
 * non-continuation bytes. appendUtf8 goes the other way, from code point to bytes.
 */
#include "engine/util/Utf8.h"

namespace radarline {

namespace {

struct LeadRule {
    std::size_t continuations;
    // The range the first continuation byte must fall in; later ones are always 0x80 to 0xBF.
    unsigned char firstLow;
    unsigned char firstHigh;
};

// The well-formed byte sequences table of the Unicode standard, by lead byte.
bool leadRule(unsigned char lead, LeadRule& rule) {
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        rule = {1, 0x80, 0xBF};
    } else if (lead == 0xE0) {
        rule = {2, 0xA0, 0xBF};
    } else if (lead == 0xED) {
        // 0xED has to be tested before the wider range below, which contains it: a second byte of
        // 0xA0 or more would encode a surrogate.
        rule = {2, 0x80, 0x9F};
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        rule = {2, 0x80, 0xBF};
    } else if (lead == 0xF0) {
        rule = {3, 0x90, 0xBF};
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        rule = {3, 0x80, 0xBF};
    } else if (lead == 0xF4) {
        rule = {3, 0x80, 0x8F};
    } else {
        return false;
    }
    return true;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Step utf8StepAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {1, true};
    }
    LeadRule rule{};
    if (!leadRule(lead, rule)) {
        return {1, false};
    }
    for (std::size_t i = 1; i <= rule.continuations; ++i) {
        if (at + i >= text.size()) {
            return {i, false};
        }
        const auto next = static_cast<unsigned char>(text[at + i]);
        const unsigned char low = i == 1 ? rule.firstLow : 0x80;
        const unsigned char high = i == 1 ? rule.firstHigh : 0xBF;
        if (next < low || next > high) {
            // The byte that does not fit is left out of the length, so the next step starts on it:
            // E2 82 41 gives an ill-formed step of 2, then a plain "A".
            return {i, false};
        }
    }
    return {rule.continuations + 1, true};
}

char32_t utf8CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) {
        return lead;
    }
    // The lead keeps 5, 4 or 3 payload bits and each later byte adds six. For C5 BE: 5 << 6 is
    // 0x140, and 0x3E joins it to give U+017E. Nothing is checked here, so `length` must come from
    // a well-formed step.
    const unsigned char leadBits = length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07;
    char32_t code = lead & leadBits;
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return code;
}

// Picks the shortest form that holds the code, as UTF-8 requires: U+20AC becomes E2 82 AC. The
// value is not checked.
void appendUtf8(std::string& out, char32_t code) {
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
    // Walks back to the byte that starts the last character; text made of continuation bytes alone
    // is erased whole.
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
            // Cuts where the character after the last wanted one starts, so that one keeps all its
            // bytes: "žab" with a count of 1 is cut at byte 2.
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
    std::size_t at = 0;
    while (at < typed.size()) {
        const Utf8Step step = utf8StepAt(typed, at);
        if (step.wellFormed) {
            const char32_t code = utf8CodePointAt(typed, at, step.length);
            const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
            if (!control) {
                result.emplace_back(typed.substr(at, step.length));
            }
        }
        // A step is at least one byte long even when ill-formed, so the loop always moves on.
        at += step.length;
    }
    return result;
}

} // namespace radarline
