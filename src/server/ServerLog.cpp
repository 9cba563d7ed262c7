/*
 * Writes prefixed lines under a mutex, flushing each one, and turns outside text into a form that
 * stays on one line. line does no escaping itself, so callers pass such text through printable
 * first.
 */
#include "server/ServerLog.h"

#include "server/PlayerNames.h"

#include <cstdio>

namespace radarline::server {

void ServerLog::line(std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << "radarline-server: " << text << '\n' << std::flush;
}

std::string ServerLog::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped as well, so a typed \x0a does not look like an escaped newline.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0x80) {
            // Keep whole UTF-8 sequences that are no C1 control.
            std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
            // The C1 control 0xC2 0x9B fails here and comes out as \xc2\x9b, one byte per pass.
            if (length > 0 && i + length <= text.size() && isUtf8(text.substr(i, length)) &&
                !(c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
                out.append(text.substr(i, length));
                // The loop's own ++i steps over the last byte.
                i += length - 1;
                continue;
            }
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, c == '\\' ? "\\\\" : "\\x%02x", c);
        out += escaped;
    }
    return out;
}

} // namespace radarline::server
