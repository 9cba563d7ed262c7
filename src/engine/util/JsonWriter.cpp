/*
 * Builds JSON text by appending to one string, with commas placed by separate(). Keys, values and
 * container openings call it before writing; hasElement_ then tells whether a comma is due in the
 * innermost open container, and afterKey_ suppresses it between a key and its value. Callers must
 * pair begin and end calls and write a key before each value in an object, as nothing here checks
 * the nesting.
 */
#include "engine/util/JsonWriter.h"
#include "engine/util/ToChars.h"

#include "engine/util/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace radarline {

void JsonWriter::separate() {
    // Writing {"a":1,"b":2}: key a finds false and sets it to true, its value only clears
    // afterKey_, and key b finds true and adds the comma. At the top level the stack is empty and
    // nothing is added.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) {
            out_ += ',';
        }
        hasElement_.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject() {
    // Runs before the push, so that the comma and the mark go to the enclosing container, not the
    // new one.
    separate();
    out_ += '{';
    hasElement_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    hasElement_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    hasElement_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    out_ += quote(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    out_ += quote(text);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    separate();
    // Not widened to double, whose shortest form for 0.1f would be 0.10000000149011612.
    out_ += formatFloat(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        out_ += "null";
        return *this;
    }
    char buffer[32];
    auto [end, ec] = toChars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, end);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    return value(static_cast<long long>(number));
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

std::string JsonWriter::formatFloat(float number) {
    if (!std::isfinite(number)) {
        return "null";
    }
    char buffer[32];
    auto [end, ec] = toChars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, end);
}

std::string JsonWriter::quote(std::string_view text) {
    // JSON is UTF-8: a name or label read from a file may hold any bytes, so each ill-formed part
    // becomes one U+FFFD and the output always parses.
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out = "\"";
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Step step = utf8StepAt(text, at);
        if (!step.wellFormed) {
            out += kReplacement;
            at += step.length;
            continue;
        }
        // Well-formed multi-byte characters go out as they are; only single bytes can need an
        // escape.
        if (step.length > 1) {
            out.append(text.substr(at, step.length));
            at += step.length;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[at++]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

} // namespace radarline
