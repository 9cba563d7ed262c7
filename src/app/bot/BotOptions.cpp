/*
 * Turns the arguments of the bot command into a BotOptions, and a BotOptions back into a command
 * line that repeats the run. parseBotOptions walks the arguments once, left to right, and stops at
 * the first bad one with a sentence for the user, so a caller gets either a set of options or an
 * error text. The small parsers accept a value only when the whole text fits, and replayCommand
 * names the optional settings only where they differ from their defaults.
 */
#include "app/bot/BotOptions.h"

#include "engine/util/JsonWriter.h"
#include "game/menus/NameEntryRule.h"
#include "game/state/LevelRange.h"
#include "game/state/PlayerNameRule.h"

#include <charconv>
#include <cmath>

namespace radarline {

const char* const kBotUsage =
    "usage: radarline bot [--days N] [--seed S] [--data-dir DIR] [--start-level L]\n"
    "                     [--start-money W] [--climb] [--name NAME] [--screen WxH] [--report FILE|-] "
    "[--memory-growth KIB] [--verbose]\n";

namespace {

// True only when the whole text is one decimal number that fits T: "12" passes, while "12x", "
// 12", "+12", an empty text and an overflowing number fail. On "12x" out already holds 12, so
// callers must go by the result.
template <typename T> bool wholeNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

bool screenSize(std::string_view text, std::pair<int, int>& out) {
    // Split at the first x: "1920x1080" gives 1920 and 1080, while "800x600x2" leaves "600x2" for
    // the height and is refused.
    const auto x = text.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string_view::npos || !wholeNumber(text.substr(0, x), w) ||
        !wholeNumber(text.substr(x + 1), h)) {
        return false;
    }
    // The battle needs a screen to aim on.
    if (w < 320 || h < 240 || w > 16384 || h > 16384) {
        return false;
    }
    out = {w, h};
    return true;
}

} // namespace

std::string BotOptions::replayCommand() const {
    std::string command = "radarline bot --days " + std::to_string(days) + " --seed " + std::to_string(seed);
    if (startLevel) {
        command += " --start-level " + std::to_string(*startLevel);
    }
    // The literals compared here and below repeat the defaults of BotOptions and must change with
    // them, or a run with the old default would be replayed with the new one.
    if (startMoney != 25000) {
        command += " --start-money " + JsonWriter::formatFloat(startMoney);
    }
    if (climb) {
        command += " --climb";
    }
    if (playerName != "Bot") {
        command += " --name " + playerName;
    }
    if (screen != std::pair<int, int>{1920, 1080}) {
        command += " --screen " + std::to_string(screen.first) + "x" + std::to_string(screen.second);
    }
    return command;
}

std::variant<BotOptions, std::string> parseBotOptions(const std::vector<std::string_view>& args) {
    BotOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? args[i + 1] : std::string_view();
        // Builds the error for this argument, such as "--days needs a whole number of days from 1,
        // not '0'"; the last part is left out when no value followed.
        auto bad = [&](const std::string& what) {
            return std::string(arg) + " needs " + what +
                   (hasValue ? ", not '" + std::string(value) + "'" : "");
        };
        // The switches without a value come first and continue, so they do not swallow the
        // argument after them.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--climb") {
            options.climb = true;
            continue;
        }
        if (!hasValue) {
            if (arg == "--days" || arg == "--seed" || arg == "--data-dir" || arg == "--start-level" ||
                arg == "--start-money" || arg == "--name" || arg == "--screen" || arg == "--report" ||
                arg == "--memory-growth") {
                return bad("a value");
            }
            return "unknown bot option '" + std::string(arg) + "'";
        }
        // From here the next argument is taken as the value, even one that starts with dashes:
        // --days --climb fails on '--climb'. A repeated option overwrites the earlier value.
        ++i;
        if (arg == "--days") {
            if (!wholeNumber(value, options.days) || options.days < 1) {
                return bad("a whole number of days from 1");
            }
        } else if (arg == "--seed") {
            if (!wholeNumber(value, options.seed)) {
                return bad("a whole number from 0");
            }
        } else if (arg == "--data-dir") {
            if (value.empty()) {
                return bad("a folder");
            }
            options.dataDir = std::filesystem::path(value);
        } else if (arg == "--start-level") {
            int level = 0;
            // A save holds no day past the campaign's range: a later one could not be written to start from.
            if (!wholeNumber(value, level) || level < 1 || level > kHighestLevel) {
                return bad("a whole day from 1 to " + std::to_string(kHighestLevel));
            }
            options.startLevel = level;
        } else if (arg == "--start-money") {
            float money = 0;
            const char* end = value.data() + value.size();
            auto [ptr, ec] = std::from_chars(value.data(), end, money);
            // from_chars also reads "inf" and "nan", hence the check for a finite number; an empty
            // value comes back as an error in ec.
            if (ec != std::errc{} || ptr != end || !std::isfinite(money) || money < 0) {
                return bad("a power from 0");
            }
            options.startMoney = money;
        } else if (arg == "--name") {
            // The bot types the name into the menu, which must keep it as typed: the campaign's file is
            // then the one the run watches.
            if (value.empty() || !nameEntryKeepsAsTyped(value) || playerNameRefusal(value)) {
                return bad("a name the menu keeps as typed: at most " +
                           std::to_string(kNameFieldCharacterLimit) +
                           " characters, no spaces, slashes or control characters, UTF-8, not LastName");
            }
            options.playerName = std::string(value);
        } else if (arg == "--screen") {
            if (!screenSize(value, options.screen)) {
                return bad("WxH, from 320x240");
            }
        } else if (arg == "--report") {
            if (value.empty()) {
                return bad("a file or -");
            }
            options.report = std::filesystem::path(value);
        } else if (arg == "--memory-growth") {
            // Zero is accepted and leaves no room for growth in the memory check.
            if (!wholeNumber(value, options.memoryGrowthKiB) || options.memoryGrowthKiB < 0) {
                return bad("a whole number of KiB");
            }
        } else {
            return "unknown bot option '" + std::string(arg) + "'";
        }
    }
    return options;
}

} // namespace radarline
