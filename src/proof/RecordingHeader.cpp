/*
 * Writes and reads the header lines in front of a recording's events. Parsing walks the text to
 * its end and not just to the first event, because a header line further down has to be found and
 * refused. Each header line is checked for repetition and then converted straight into the header
 * being built, so the lines may come in any order. A last check asks for the lines that must be
 * there; the other fields keep their defaults.
 */
#include "proof/RecordingHeader.h"

#include "engine/util/FromChars.h"
#include "engine/util/PrintableText.h"
#include "game/settings/PlayerOptions.h"

#include <algorithm>
#include <set>

namespace radarline {

namespace {

// A screen larger than this on a side is none a player has; the run options hold the same bound.
constexpr int kMaxScreenSide = 8192;
// A version names a build in a word or two; more is not a version.
constexpr std::size_t kMaxVersionBytes = 100;

template <typename T> bool wholeNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    // The whole text must be used up, so 100% and 12.5 are refused although both start with
    // digits.
    return !text.empty() && ec == std::errc{} && ptr == end;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits at the first x: 1920x1080 gives 1920 and 1080, while in 1920x1080x2 the second part is
// 1080x2, which is no whole number.
bool screenSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos || !wholeNumber(text.substr(0, x), width) ||
        !wholeNumber(text.substr(x + 1), height)) {
        return false;
    }
    return width >= 0 && height >= 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// A blank inside the version is refused too. proveRun puts the version into its messages without
// printableText, so nothing unprintable may pass here.
bool printableVersion(std::string_view text) {
    return !text.empty() && text.size() <= kMaxVersionBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Reads one "#! key value" line into the header. Returns what is wrong with it, or nothing.
std::string readLine(std::string_view line, RecordingHeader& header) {
    const std::string_view body = trimmed(line.substr(2));
    const auto space = body.find_first_of(" \t");
    // With no blank in the body, find_first_of gives npos and the key is the whole body. The value
    // is then empty, which each known key refuses.
    const std::string_view key = body.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view{} : trimmed(body.substr(space));
    if (key == "version") {
        if (!printableVersion(value)) {
            return "the version must be one word of printable characters";
        }
        header.version = value;
    } else if (key == "day") {
        if (!wholeNumber(value, header.day)) {
            return "the day must be a whole number, not '" + printableText(value) + "'";
        }
    } else if (key == "points") {
        if (!wholeNumber(value, header.points)) {
            return "the points must be a whole number, not '" + printableText(value) + "'";
        }
    } else if (key == "screen") {
        if (!screenSize(value, header.width, header.height)) {
            return "the screen must be WIDTHxHEIGHT in pixels, each side at most 8192";
        }
    } else if (key == "trackball") {
        const auto& steps = PlayerOptions::kTrackballSteps;
        // A number such as 110 converts but is refused, as it is not among the steps.
        if (!wholeNumber(value, header.trackballPercent) ||
            std::find(steps.begin(), steps.end(), header.trackballPercent) == steps.end()) {
            return "the trackball speed must be one of the game's: 50, 75, 100, 125, 150 or 200";
        }
    } else {
        return "unknown header line '" + printableText(key) + "'";
    }
    return {};
}

} // namespace

// Screen and trackball are written even at their defaults, in the form readLine takes back.
std::string RecordingHeader::format() const {
    std::string out;
    out += "#! version " + version + "\n";
    out += "#! day " + std::to_string(day) + "\n";
    out += "#! points " + std::to_string(points) + "\n";
    out += "#! screen " + std::to_string(width) + "x" + std::to_string(height) + "\n";
    out += "#! trackball " + std::to_string(trackballPercent) + "\n";
    return out;
}

std::optional<RecordingHeader> RecordingHeader::parse(std::string_view recording, std::string& error) {
    RecordingHeader header;
    std::set<std::string, std::less<>> seen;
    bool eventsBegun = false;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    // pos may equal the size: the last line is then empty and is skipped. After the last line, end
    // + 1 takes pos past the size and ends the loop, with or without a final line break.
    while (pos <= recording.size()) {
        const std::size_t end = std::min(recording.find('\n', pos), recording.size());
        std::string_view line = recording.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // With CRLF line ends, a blank line would otherwise hold a \r and count as an event below,
        // and a \r after a number would make it fail to convert.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            continue;
        }
        line.remove_prefix(first);
        if (!line.starts_with("#!")) {
            // Blank lines and plain # comments do not begin the events, so header lines may still
            // follow them.
            eventsBegun = eventsBegun || line.front() != '#';
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (eventsBegun) {
            error = where + "a header line after the events";
            return std::nullopt;
        }
        const std::string_view body = trimmed(line.substr(2));
        const std::string key(body.substr(0, body.find_first_of(" \t")));
        // Without this the last of two equal keys would win.
        if (!seen.insert(key).second) {
            error = where + "a second '" + printableText(key) + "' line";
            return std::nullopt;
        }
        if (std::string problem = readLine(line, header); !problem.empty()) {
            error = where + problem;
            return std::nullopt;
        }
    }
    for (const char* needed : {"version", "day", "points"}) {
        if (seen.find(needed) == seen.end()) {
            error = std::string("the recording has no '#! ") + needed + "' line";
            return std::nullopt;
        }
    }
    return header;
}

} // namespace radarline
