#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace radarline::server {

// A request body read as one flat JSON object, strictly: it must be valid JSON (UTF-8 text included),
// an object at the top, with no key given twice and no value nested in another. Anything else is refused
// with the reason, for the answer.
class JsonBody {
public:
    static std::optional<JsonBody> parse(std::string_view text, std::string& error);

    // The field as text; refused (nothing, with the reason) when missing or not a string.
    std::optional<std::string> text(const char* key, std::string& error) const;
    // The field as a whole number from `least` to `most`; a number with a fraction or an exponent, or
    // text, is refused.
    std::optional<long long> whole(const char* key, long long least, long long most,
                                   std::string& error) const;

private:
    explicit JsonBody(nlohmann::json object) : object_(std::move(object)) {}
    nlohmann::json object_;
};

// Serialises an answer. Text that is not UTF-8 (nothing the server stores should be) is written with
// U+FFFD in its place rather than failing the answer.
std::string jsonText(const nlohmann::json& value);

} // namespace radarline::server
