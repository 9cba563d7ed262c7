/*
 * Turns JSON text into a tree of JsonValue nodes and quotes strings for the requests going out.
 * Parsing is recursive descent over one cursor: the reader looks at the next character, picks a
 * kind, and calls itself for the items of arrays and the members of objects. A false return at any
 * level travels straight up and becomes an empty optional, so a half-filled tree never reaches the
 * caller. The typed getters then answer with nothing when the kind does not fit, which lets
 * callers chain them without checking first.
 */
#include "online/JsonValue.h"

#include "engine/util/JsonEscape.h"

#include <charconv>
#include <cstdint>

namespace radarline {

namespace {

constexpr std::size_t kMaxText = 1 << 20;
constexpr int kMaxDepth = 16;

} // namespace

// Declared outside the unnamed namespace because JsonValue names it as a friend, and a class
// inside that namespace would be a different one. Each method starts at pos_ and leaves it just
// past what it consumed; after a failure the position means nothing.
class JsonValueReader {
public:
    explicit JsonValueReader(std::string_view text) : text_(text) {}

    // Expects `out` to be freshly made, since fields are only added to. The outermost value has
    // depth 0 and one at depth 17 is refused unread, which bounds the recursion however the text
    // is nested.
    bool value(JsonValue& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        space();
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_];
        if (c == '{') {
            return object(out, depth);
        }
        if (c == '[') {
            return array(out, depth);
        }
        if (c == '"') {
            out.kind_ = JsonValue::Kind::String;
            return string(out.text_);
        }
        if (word("true")) {
            out.kind_ = JsonValue::Kind::Bool;
            out.truth_ = true;
            return true;
        }
        // truth_ is left at its initial false.
        if (word("false")) {
            out.kind_ = JsonValue::Kind::Bool;
            return true;
        }
        // A fresh value already has kind Null, so nothing needs setting.
        if (word("null")) {
            return true;
        }
        return number(out);
    }

    // Text left after the value, as in "{} x", makes the whole parse fail.
    bool finished() {
        space();
        return pos_ == text_.size();
    }

private:
    void space() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Consumes `w` only on a full match, so a failed try costs nothing and the next can start at
    // the same place. What follows is not looked at: in "truex" the x is left for the caller,
    // which refuses it.
    bool word(std::string_view w) {
        if (text_.substr(pos_, w.size()) == w) {
            pos_ += w.size();
            return true;
        }
        return false;
    }

    // Gathers the characters a number may contain and keeps them as text, so no precision is lost
    // here; whole() does the converting.
    bool number(JsonValue& out) {
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        const std::size_t digits = pos_;
        while (pos_ < text_.size() &&
               ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.' || text_[pos_] == 'e' ||
                text_[pos_] == 'E' || text_[pos_] == '+' || text_[pos_] == '-')) {
            ++pos_;
        }
        // A digit must come first after the optional minus, which refuses "-", ".5" and also any
        // stray character that value() could not place.
        if (pos_ == digits || text_[digits] < '0' || text_[digits] > '9') {
            return false;
        }
        out.kind_ = JsonValue::Kind::Number;
        out.text_ = std::string(text_.substr(start, pos_ - start));
        return true;
    }

    // Enters with pos_ on the opening quote and appends the decoded text to `out`. Running out of
    // text before the closing quote is a failure.
    bool string(std::string& out) {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // Raw control characters must be escaped in JSON. The cast keeps UTF-8 bytes from 0x80
            // up from counting as negative and being refused.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                return false;
            }
            // pos_ is now just past the backslash; the helper gets it along with `out`.
            if (!readJsonEscape(text_, pos_, out)) {
                return false;
            }
        }
        return false;
    }

    bool array(JsonValue& out, int depth) {
        out.kind_ = JsonValue::Kind::Array;
        ++pos_;
        space();
        if (word("]")) {
            return true;
        }
        // After a comma another value is required, so "[1,]" fails when value() meets the bracket.
        for (;;) {
            JsonValue item;
            if (!value(item, depth + 1)) {
                return false;
            }
            out.items_.push_back(std::move(item));
            space();
            if (word("]")) {
                return true;
            }
            if (!word(",")) {
                return false;
            }
        }
    }

    bool object(JsonValue& out, int depth) {
        out.kind_ = JsonValue::Kind::Object;
        ++pos_;
        space();
        if (word("}")) {
            return true;
        }
        for (;;) {
            space();
            std::string name;
            if (pos_ >= text_.size() || text_[pos_] != '"' || !string(name)) {
                return false;
            }
            space();
            if (!word(":")) {
                return false;
            }
            JsonValue member;
            // emplace reports false for a name already present, so an object with a repeated
            // member is refused instead of one of the two silently winning.
            if (!value(member, depth + 1) ||
                !out.members_.emplace(std::move(name), std::move(member)).second) {
                return false;
            }
            space();
            if (word("}")) {
                return true;
            }
            if (!word(",")) {
                return false;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    if (text.size() > kMaxText) {
        return std::nullopt;
    }
    JsonValueReader reader(text);
    JsonValue value;
    if (!reader.value(value, 0) || !reader.finished()) {
        return std::nullopt;
    }
    return value;
}

// The pointer leads into this value's own map and lasts only as long as the value does, so the
// parsed answer must be kept while it is used.
const JsonValue* JsonValue::member(std::string_view name) const {
    if (kind_ != Kind::Object) {
        return nullptr;
    }
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : &found->second;
}

std::optional<std::string> JsonValue::string() const {
    return kind_ == Kind::String ? std::optional<std::string>(text_) : std::nullopt;
}

std::optional<long long> JsonValue::whole() const {
    if (kind_ != Kind::Number) {
        return std::nullopt;
    }
    long long out = 0;
    const char* end = text_.data() + text_.size();
    // from_chars stops at the first character that is not part of an integer. For "1.5" or "2e3"
    // it stops after one digit, ptr is not the end and nothing is returned; a number beyond 64
    // bits sets ec.
    const auto [ptr, ec] = std::from_chars(text_.data(), end, out);
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return out;
}

std::optional<bool> JsonValue::boolean() const {
    return kind_ == Kind::Bool ? std::optional<bool>(truth_) : std::nullopt;
}

std::optional<std::string> JsonValue::stringAt(std::string_view name) const {
    const JsonValue* m = member(name);
    return m != nullptr ? m->string() : std::nullopt;
}

std::optional<long long> JsonValue::wholeAt(std::string_view name) const {
    const JsonValue* m = member(name);
    return m != nullptr ? m->whole() : std::nullopt;
}

std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace radarline
