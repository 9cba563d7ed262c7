/*
 * Turns a daily challenge into JSON text and back. Reading goes through readJsonObject, which
 * hands over a map of the top-level members; each needed one is looked up, converted and checked
 * for its range, and the first that fails ends the reading with a message naming it. A challenge
 * comes out only when its four fields have all passed.
 */
#include "engine/util/FromChars.h"
#include "engine/util/JsonWriter.h"
#include "game/daily/CalendarDay.h"
#include "game/state/LevelRange.h"
#include "proof/JsonObjectReader.h"
#include "proof/RunProof.h"

namespace radarline {

namespace {

// A whole number as JSON writes it, without fraction or exponent, that fits T.
template <typename T> bool wholeNumber(const JsonMember& member, T& out) {
    if (member.kind != JsonMember::Kind::Number) {
        return false;
    }
    const std::string& text = member.text;
    const char* end = text.data() + text.size();
    // The conversion stops at the first character that is no digit, so ptr == end is what refuses
    // 1.5 or 1e3: both are valid JSON numbers, but the reading stops after the 1. A value too
    // large for T shows in ec.
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

} // namespace

std::optional<DailyChallenge> parseDailyChallenge(std::string_view json, std::string& error) {
    auto members = readJsonObject(json, error);
    if (!members) {
        error = "the daily challenge is not a JSON object: " + error;
        return std::nullopt;
    }
    auto member = [&](const char* name) -> const JsonMember* {
        auto it = members->find(name);
        return it == members->end() ? nullptr : &it->second;
    };
    DailyChallenge challenge;
    const JsonMember* day = member("day");
    // The null test comes first because member() gives null for a missing name. wholeNumber sets
    // no lower bound beyond that of the type, so the range needs its own test.
    if (day == nullptr || !wholeNumber(*day, challenge.day) || challenge.day < 0) {
        error = "the daily challenge needs \"day\", a whole number from 0";
        return std::nullopt;
    }
    const JsonMember* seed = member("seed");
    if (seed == nullptr || !wholeNumber(*seed, challenge.seed)) {
        error = "the daily challenge needs \"seed\", a whole number from 0 to 18446744073709551615";
        return std::nullopt;
    }
    const JsonMember* level = member("level");
    if (level == nullptr || !wholeNumber(*level, challenge.level) || challenge.level < 1 ||
        challenge.level > kHighestLevel) {
        error =
            "the daily challenge needs \"level\", a whole number from 1 to " + std::to_string(kHighestLevel);
        return std::nullopt;
    }
    const JsonMember* date = member("date");
    if (date == nullptr || date->kind != JsonMember::Kind::String || !CalendarDay::fromDate(date->text)) {
        error = "the daily challenge needs \"date\", a day of the calendar as \"YYYY-MM-DD\"";
        return std::nullopt;
    }
    challenge.date = date->text;
    return challenge;
}

std::string dailyChallengeJson(const DailyChallenge& challenge) {
    std::string out = "{\"day\":" + std::to_string(challenge.day) +
                      ",\"seed\":" + std::to_string(challenge.seed) +
                      ",\"level\":" + std::to_string(challenge.level) + ",\"date\":";
    // The date is the one text field, so it alone goes through the quoting.
    out += JsonWriter::quote(challenge.date);
    out += "}";
    return out;
}

} // namespace radarline
