/*
 * Parses JSON by recursive descent in one pass, with a single position that moves forward through
 * the text. A step either takes its characters or records an error, and the failure travels back
 * up as false or nullopt until readJsonObject copies the message out. Nested values run through
 * the same checks as top-level ones and are then dropped. Callers skip the white space, so value()
 * and string() have to be called at the first character of what they read.
 */
#include "proof/JsonObjectReader.h"

#include "engine/util/JsonEscape.h"

#include <cstdint>

namespace radarline {

namespace {

constexpr std::size_t kMaxBytes = 64 * 1024;
// A top-level member's value is at depth 1 and each array or object around a value adds one, which
// bounds the recursion between value() and nested(). 32 arrays inside each other pass when the
// innermost is empty; an element in it would be at depth 33 and is refused.
constexpr int kMaxDepth = 32;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::map<std::string, JsonMember, std::less<>>> object() {
        std::map<std::string, JsonMember, std::less<>> members;
        space();
        if (!take('{')) {
            return fail("a JSON object must start with '{'");
        }
        space();
        if (!take('}')) {
            do {
                space();
                std::string name;
                // A name must follow a comma, so {"a":1,} fails here with "a string expected (at
                // byte 7)".
                if (!string(name)) {
                    return failed();
                }
                space();
                if (!take(':')) {
                    return fail("':' expected after a member name");
                }
                space();
                JsonMember member;
                if (!value(member, 1)) {
                    return failed();
                }
                // emplace keeps the first member and reports the second. The position is past the
                // value by then: {"a":1,"a":2} is refused at byte 12.
                if (!members.emplace(std::move(name), std::move(member)).second) {
                    return fail("a member name given twice");
                }
                space();
            } while (take(','));
            if (!take('}')) {
                return fail("',' or '}' expected");
            }
        }
        space();
        if (pos_ != text_.size()) {
            return fail("text after the object");
        }
        return members;
    }

    const std::string& error() const { return error_; }

private:
    // Keeps the first message and adds the position, counted from 0. The nullopt lets object()
    // fail in one statement; the bool methods call this and return false themselves.
    std::nullopt_t fail(const std::string& what) {
        if (error_.empty()) {
            error_ = what + " (at byte " + std::to_string(pos_) + ")";
        }
        return std::nullopt;
    }
    std::nullopt_t failed() { return std::nullopt; }

    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void space() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    // Compares only the letters of the word: in truex the word is taken, and the caller then fails
    // on the x, where a comma or a closing bracket is due.
    bool word(std::string_view w) {
        if (text_.substr(pos_, w.size()) == w) {
            pos_ += w.size();
            return true;
        }
        return false;
    }

    bool value(JsonMember& out, int depth) {
        if (depth > kMaxDepth) {
            fail("nested too deep");
            return false;
        }
        if (pos_ >= text_.size()) {
            fail("a value expected");
            return false;
        }
        const char c = text_[pos_];
        if (c == '"') {
            out.kind = JsonMember::Kind::String;
            return string(out.text);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            out.kind = JsonMember::Kind::Number;
            return number(out.text);
        }
        out.kind = JsonMember::Kind::Other;
        if (word("true") || word("false") || word("null")) {
            return true;
        }
        if (c == '[' || c == '{') {
            return nested(depth);
        }
        fail("a value expected");
        return false;
    }

    // Called with pos_ on the opening bracket. Names and values go into locals that are thrown
    // away, so only their form matters.
    bool nested(int depth) {
        const bool isObject = text_[pos_] == '{';
        const char close = isObject ? '}' : ']';
        ++pos_;
        space();
        if (take(close)) {
            return true;
        }
        do {
            space();
            if (isObject) {
                std::string name;
                if (!string(name)) {
                    return false;
                }
                space();
                if (!take(':')) {
                    fail("':' expected after a member name");
                    return false;
                }
                space();
            }
            JsonMember inner;
            if (!value(inner, depth + 1)) {
                return false;
            }
            space();
        } while (take(','));
        if (!take(close)) {
            fail(isObject ? "',' or '}' expected" : "',' or ']' expected");
            return false;
        }
        return true;
    }

    bool digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            ++pos_;
        }
        return pos_ > start;
    }

    bool number(std::string& out) {
        const std::size_t start = pos_;
        take('-');
        // After a 0 the integer part is over: in 012 the number ends at the 0, and the caller
        // finds 12 where a comma or a bracket is due.
        if (take('0')) {
            // JSON has no leading zeros.
        } else if (!digits()) {
            fail("a number expected");
            return false;
        }
        if (take('.') && !digits()) {
            fail("digits expected after '.'");
            return false;
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                fail("digits expected in the exponent");
                return false;
            }
        }
        // The number is copied as written, so whoever uses the member chooses the type, and a
        // 64-bit value loses no digits on the way.
        out.assign(text_.substr(start, pos_ - start));
        return true;
    }

    bool string(std::string& out) {
        if (!take('"')) {
            fail("a string expected");
            return false;
        }
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character in a string");
                return false;
            }
            if (c == '\\') {
                if (!readJsonEscape(text_, pos_, out)) {
                    fail("a bad escape in a string");
                    return false;
                }
                continue;
            }
            out += c;
        }
        fail("a string that does not end");
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace

std::optional<std::map<std::string, JsonMember, std::less<>>> readJsonObject(std::string_view json,
                                                                             std::string& error) {
    if (json.size() > kMaxBytes) {
        error = "the JSON text is longer than 64 KiB";
        return std::nullopt;
    }
    // The members own their text, so json has to live only for this call.
    Reader reader(json);
    auto members = reader.object();
    if (!members) {
        error = reader.error();
    }
    return members;
}

} // namespace radarline
