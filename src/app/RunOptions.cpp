/*
 * Turns the command line's words into a RunOptions, or into the message for the first fault found.
 * One pass takes each option with the value after it and checks its form and range on the spot.
 * Rules between two options wait until the pass is over, so options may come in any order. A
 * repeated option replaces its earlier value, except --set and --screenshot, which add to their
 * lists. File names are only checked for not being empty.
 */
#include "app/RunOptions.h"

#include "engine/util/FromChars.h"
#include "game/state/GameState.h"
#include "game/state/GameStateFields.h"
#include "game/state/LevelRange.h"
#include "online/ServerAddress.h"

#include <charconv>

namespace radarline {

const char* const kUsage =
    "usage: radarline [--headless] [--scene NAME] [--steps N] [--frame-time SECONDS] [--seed S] [--screen "
    "WxH]\n"
    "                 [--density D] [--data-dir DIR] [--level L] [--set FIELD=VALUE ...] [--input FILE] "
    "[--record FILE]\n"
    "                 [--dump FILE|-] [--dump-every K] [--screenshot STEP:FILE.png] [--server URL|off]\n"
    "       radarline --headless --daily FILE.json [--input FILE] [--record FILE] [--steps N] ...\n"
    "       radarline --version\n"
    "       radarline prove RECORDING --daily FILE.json\n"
    "       radarline save show FILE\n"
    "       radarline save write FILE [--set FIELD=VALUE ...]\n"
    "       radarline difficulty LEVEL ...\n";

namespace {

// The number has to use up the whole text: parsing \"12x\" stops at the x, short of the end, so it
// is refused, as is an empty text. T decides the range that fits.
template <typename T> bool wholeNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

bool decimal(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// Splits at the first x, so \"1920x1080\" gives 1920 and 1080. \"1920x\" fails on its empty second
// half and \"1x2x3\" because \"2x3\" is no whole number. The result is written only when both
// sides pass.
bool screenSize(const std::string& text, std::pair<int, int>& out) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!wholeNumber(text.substr(0, x), w) || !wholeNumber(text.substr(x + 1), h)) {
        return false;
    }
    // Zero is allowed: a screen that reports no height still has to start.
    if (w < 0 || h < 0 || w > RunOptions::kMaxScreenSide || h > RunOptions::kMaxScreenSide) {
        return false;
    }
    out = {w, h};
    return true;
}

} // namespace

std::variant<RunOptions, std::string> parseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word as the option's value and moves i onto it, so that the loop does not
        // read it again as an option. The word is taken whatever it looks like: in \"--scene
        // --steps\" the scene is named \"--steps\". At the end of the words it returns false and
        // leaves i alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Only sets a flag: the remaining words are still parsed, and a bad one still returns
            // its error.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--daily") {
            if (!value(v) || v.empty()) {
                return "--daily needs the challenge's JSON file";
            }
            options.daily = v;
        } else if (arg == "--server") {
            if (!value(v) || v.empty()) {
                return "--server needs the server's address, http://HOST:PORT, or off";
            }
            // The address is parsed here only to refuse a bad one early; what is kept is the text
            // as given, \"off\" included.
            if (v != "off") {
                auto address = ServerAddress::parse(v);
                if (auto* error = std::get_if<std::string>(&address)) {
                    return "--server: " + *error;
                }
            }
            options.server = v;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) {
                return "--scene needs a scene name";
            }
            options.scene = v;
        } else if (arg == "--steps") {
            std::int64_t steps = 0;
            if (!value(v) || !wholeNumber(v, steps) || steps < 0) {
                return "--steps needs a whole number of fixed steps, 0 or more";
            }
            options.steps = steps;
        } else if (arg == "--frame-time") {
            float seconds = 0;
            // The lower bound is written as a negated >= because a NaN compares false with
            // everything: this form refuses it, while a plain < would let it through.
            if (!value(v) || !decimal(v, seconds) || !(seconds >= RunOptions::kShortestFrameTime) ||
                seconds > RunOptions::kLongestFrameTime) {
                return "--frame-time needs the seconds of one frame, from 0.001 to 0.25";
            }
            options.frameTime = seconds;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !wholeNumber(v, seed)) {
                return "--seed needs a whole number from 0";
            }
            options.seed = seed;
        } else if (arg == "--screen") {
            std::pair<int, int> size;
            if (!value(v) || !screenSize(v, size)) {
                return "--screen needs WIDTHxHEIGHT in pixels, such as 1920x1080, each side at most " +
                       std::to_string(RunOptions::kMaxScreenSide);
            }
            options.screen = size;
        } else if (arg == "--density") {
            float density = 0;
            // Negated for the same reason as the frame time's lower bound: a NaN must not pass.
            if (!value(v) || !decimal(v, density) || !(density >= RunOptions::kLeastDensity) ||
                density > RunOptions::kMostDensity) {
                return "--density needs the device pixels per dp, from 0.5 to 8, such as 3";
            }
            options.density = density;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) {
                return "--data-dir needs a folder";
            }
            options.dataDir = v;
        } else if (arg == "--level") {
            // A campaign's days start at 1 and only ever go up.
            int day = 0;
            if (!value(v) || !wholeNumber(v, day) || day < 1 || day > kHighestLevel) {
                return "--level needs the day a campaign enters, a whole number from 1 to " +
                       std::to_string(kHighestLevel);
            }
            options.level = day;
        } else if (arg == "--set") {
            if (i + 1 >= args.size()) {
                return "--set needs FIELD=VALUE";
            }
            // Takes every following FIELD=VALUE word up to the next option.
            bool any = false;
            // \"--set a=1 b=2 --seed 5\" takes two pairs here and leaves --seed to the outer loop.
            // Only a leading \"--\" ends the list, so a word with a single dash is still read as a
            // pair.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                const std::string& pair = args[++i];
                const auto eq = pair.find('=');
                // The first = divides the pair, so \"a=b=c\" is field a with the value \"b=c\".
                // The value may be empty as far as this check goes, the field name may not.
                if (eq == std::string::npos || eq == 0) {
                    return "--set needs FIELD=VALUE, not '" + pair + "'";
                }
                const std::string field = pair.substr(0, eq);
                // A throwaway state, set only to find a bad field or value while the options are
                // read; the pair itself is kept as text. Each pair gets a new one, so it is
                // checked without the effect of the pairs before it.
                GameState probe;
                if (auto error = setGameStateField(probe, field, pair.substr(eq + 1))) {
                    return "--set " + *error;
                }
                options.sets.emplace_back(field, pair.substr(eq + 1));
                any = true;
            }
            if (!any) {
                return "--set needs FIELD=VALUE";
            }
        } else if (arg == "--input") {
            if (!value(v) || v.empty()) {
                return "--input needs a script file";
            }
            options.input = v;
        } else if (arg == "--record") {
            if (!value(v) || v.empty()) {
                return "--record needs a file";
            }
            options.record = v;
        } else if (arg == "--dump") {
            if (!value(v) || v.empty()) {
                return "--dump needs a file, or - for standard output";
            }
            options.dump = v;
        } else if (arg == "--dump-every") {
            if (!value(v) || !wholeNumber(v, options.dumpEvery) || options.dumpEvery < 1) {
                return "--dump-every needs a whole number of fixed steps, 1 or more";
            }
        } else if (arg == "--screenshot") {
            RunOptions::Screenshot shot;
            // \"120:shots/a.png\" becomes step 120 and file \"shots/a.png\"; later colons stay in
            // the file name. A missing value is treated as a missing colon, so one message covers
            // both.
            const auto colon = value(v) ? v.find(':') : std::string::npos;
            if (colon == std::string::npos || !wholeNumber(v.substr(0, colon), shot.step) || shot.step < 1 ||
                colon + 1 >= v.size()) {
                return "--screenshot needs STEP:FILE.png, with STEP a fixed step from 1";
            }
            shot.file = v.substr(colon + 1);
            options.screenshots.push_back(shot);
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    // A value that was given is at least 1, so above zero means the option was used.
    if (options.dumpEvery > 0 && !options.dump) {
        return "--dump-every needs --dump";
    }
    if (options.frameTime && !options.headless) {
        return "--frame-time is for --headless runs; a window runs in real time";
    }
    if (options.daily) {
        if (!options.headless) {
            return "--daily is for --headless runs; in the window, the menu's DAILY CHALLENGE plays it";
        }
        // The challenge is its own start: the battle, a new campaign's state at its level, its seed.
        if (options.scene || !options.sets.empty() || options.seed || options.level) {
            return "--daily plays the challenge from its own start; it takes no --scene, --level, --set or "
                   "--seed";
        }
    }
    // A daily run can do without --steps because it ends with its day or at the proof's limits.
    // \"--steps 0\" counts as given, since the test is for presence and not for the number.
    if (options.headless && !options.steps && !options.daily) {
        return "--headless needs --steps N";
    }
    return options;
}

} // namespace radarline
