/*
 * Reads a request body into a flat JSON object in one parse, then hands out typed fields from it.
 * A callback watches the structure while nlohmann::json reads, and parse turns what it saw into a
 * refusal. The error string is written only when the result is empty, so after a success it still
 * holds whatever the caller had in it.
 */
#include "server/JsonBody.h"

#include <set>

namespace radarline::server {

std::optional<JsonBody> JsonBody::parse(std::string_view text, std::string& error) {
    // The JSON reader takes a NUL byte for the end of its input: what follows one would go unread.
    if (text.find('\0') != std::string_view::npos) {
        error = "the body is not valid JSON";
        return std::nullopt;
    }
    // The callback can only keep or drop values, so it notes what it saw in these flags and the
    // checks after the parse choose the message.
    bool nested = false;
    bool repeated = false;
    std::set<std::string> keys;
    const nlohmann::json::parser_callback_t watch = [&](int depth, nlohmann::json::parse_event_t event,
                                                        nlohmann::json& parsed) {
        // Keys of the outermost object arrive at depth 1. The parser lets a repeated key replace
        // the earlier value, so the finished object would show no trace of it.
        if (event == nlohmann::json::parse_event_t::key && depth == 1) {
            if (!keys.insert(parsed.get<std::string>()).second) {
                repeated = true;
            }
        }
        // The outermost value starts at depth 0 and passes; in {"a":[1]} the array starts at depth
        // 1 and sets the flag.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth > 0) {
            nested = true;
            return false; // nothing nested is kept, so its depth cannot cost anything
        }
        return !nested;
    };
    // The final false turns exceptions off, so bad syntax gives a discarded value. The callback
    // can discard the outermost value too, once it has seen nesting, which is why the branch below
    // looks at `nested` to pick its message.
    nlohmann::json object = nlohmann::json::parse(text.begin(), text.end(), watch, false);
    if (object.is_discarded()) {
        error = nested ? "the body holds a nested value; only a flat JSON object is read"
                       : "the body is not valid JSON";
        return std::nullopt;
    }
    // Reached by valid JSON of another shape, such as 5 or [1].
    if (!object.is_object()) {
        error = "the body must be a JSON object";
        return std::nullopt;
    }
    if (nested) {
        error = "the body holds a nested value; only a flat JSON object is read";
        return std::nullopt;
    }
    if (repeated) {
        error = "the body gives a key more than once";
        return std::nullopt;
    }
    return JsonBody(std::move(object));
}

std::optional<std::string> JsonBody::text(const char* key, std::string& error) const {
    const auto found = object_.find(key);
    if (found == object_.end() || !found->is_string()) {
        error = std::string("\"") + key + "\" must be given as a string";
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<long long> JsonBody::whole(const char* key, long long least, long long most,
                                         std::string& error) const {
    const auto found = object_.find(key);
    const std::string range = std::to_string(least) + " to " + std::to_string(most);
    // True for signed and unsigned integers alike; 1.0 and 1e3 are stored as floating point and
    // end here.
    if (found == object_.end() || !(found->is_number_integer())) {
        error = std::string("\"") + key + "\" must be given as a whole number from " + range;
        return std::nullopt;
    }
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(most)) {
            error = std::string("\"") + key + "\" must be a whole number from " + range;
            return std::nullopt;
        }
        return static_cast<long long>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < least || value > most) {
        error = std::string("\"") + key + "\" must be a whole number from " + range;
        return std::nullopt;
    }
    return value;
}

std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace radarline::server
