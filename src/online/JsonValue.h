#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// A JSON value as the server's answers hold them: objects, arrays, strings, numbers (kept as written,
// read as whole numbers when asked), true, false and null. The reader is strict: one value, nothing but
// white space after it, at most 16 levels deep and 1 MiB of text; anything else is no value at all,
// so an answer that is not what the server sends is treated as no answer.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    static std::optional<JsonValue> parse(std::string_view text);

    Kind kind() const { return kind_; }
    // The member of an object, or nothing.
    const JsonValue* member(std::string_view name) const;
    const std::vector<JsonValue>& items() const { return items_; }
    // A string's text; nothing for any other kind.
    std::optional<std::string> string() const;
    // A whole number's value (no fraction, no exponent, inside 64 bits); nothing otherwise.
    std::optional<long long> whole() const;
    std::optional<bool> boolean() const;

    // Shorthands for a member of an object.
    std::optional<std::string> stringAt(std::string_view name) const;
    std::optional<long long> wholeAt(std::string_view name) const;

private:
    friend class JsonValueReader;
    Kind kind_ = Kind::Null;
    std::string text_;
    bool truth_ = false;
    std::vector<JsonValue> items_;
    std::map<std::string, JsonValue, std::less<>> members_;
};

// A string as a JSON string literal, quotes included.
std::string jsonQuoted(std::string_view text);

} // namespace radarline
