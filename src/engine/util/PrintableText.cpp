/*
 * Walks the text one utf8StepAt step at a time and copies or escapes each step whole. Ill-formed
 * bytes and control characters become plain ASCII escapes; a backslash is copied as it is, which
 * is why a second pass changes nothing.
 */
#include "engine/util/PrintableText.h"

#include "engine/util/Utf8.h"

#include <cstdio>

namespace radarline {

namespace {

void appendHex(std::string& out, const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

} // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Step step = utf8StepAt(text, at);
        if (!step.wellFormed) {
            for (std::size_t i = 0; i < step.length; ++i) {
                appendHex(out, "\\x%02x", static_cast<unsigned char>(text[at + i]));
            }
        } else if (step.length == 1) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += "\\t";
            } else if (c < 0x20 || c == 0x7F) {
                appendHex(out, "\\x%02x", c);
            } else {
                out += static_cast<char>(c);
            }
        } else if (const char32_t code = utf8CodePointAt(text, at, step.length); code <= 0x9F) {
            // Well-formed characters of two or more bytes start at U+0080, so this test catches
            // exactly the C1 controls.
            appendHex(out, "\\u%04x", static_cast<unsigned>(code));
        } else {
            out.append(text.substr(at, step.length));
        }
        at += step.length;
    }
    return out;
}

} // namespace radarline
