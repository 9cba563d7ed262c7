#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace radarline {

// A small streaming JSON writer: objects, arrays, strings with escapes, and floats written as the
// shortest decimal that reads back to the same 32-bit value. The output is always valid UTF-8: bytes in
// a string that are not well-formed UTF-8 are written as U+FFFD, one for each ill-formed part. Keys keep the
// order they are written in, so the same data always gives the same bytes.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(float number);
    JsonWriter& value(double number);
    JsonWriter& value(int number);
    JsonWriter& value(long long number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    const std::string& str() const { return out_; }

    // The shortest decimal form of a 32-bit float; non-finite values have no JSON form and become null.
    static std::string formatFloat(float number);
    static std::string quote(std::string_view text);

private:
    void separate();

    std::string out_;
    // One entry per open container: whether it already holds an element.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

} // namespace radarline
