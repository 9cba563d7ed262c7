/*
 * Finds the button for a move and clicks it through the hands only when the view calls it usable.
 * A move that cannot be made is counted in the tally and play goes on.
 */
#include "app/bot/BotMoves.h"

#include <cstdlib>

namespace radarline {

bool BotMoves::press(const std::string& objectName) {
    if (!view.usable(objectName)) {
        skip(objectName);
        return false;
    }
    hands.click(objectName);
    return true;
}

bool BotMoves::pressDoing(const std::string& operation, std::initializer_list<const char*> names) {
    if (const std::optional<std::string> name = view.buttonDoing(operation); name && view.usable(*name)) {
        hands.click(*name);
        return true;
    }
    for (const char* name : names) {
        if (view.usable(name)) {
            hands.click(name);
            return true;
        }
    }
    skip(operation);
    return false;
}

bool BotMoves::chance(float probability) {
    return dice.range(0.0f, 1.0f) < probability;
}

// Keeps only digits, minus signs and points, so "25,000" is read as 25000. The label should hold a
// single number: "3 / 10" would give 310. Text such as "-" leaves strtod nothing to convert and
// gives no number.
std::optional<double> BotMoves::shownNumber(std::string_view label) const {
    std::string digits;
    for (char c : view.label(label)) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            digits.push_back(c);
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str()) {
        return std::nullopt;
    }
    return value;
}

void BotMoves::skip(const std::string& what) {
    std::int64_t& count = tally.skipped[what];
    if (count++ == 0 && log) {
        log("no usable '" + what + "' in scene " + view.sceneName() + "; move skipped");
    }
}

} // namespace radarline
