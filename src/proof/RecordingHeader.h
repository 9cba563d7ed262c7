#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// The lines a recorded challenge run starts with, before its events in the input script's syntax.
// They begin with "#!", so to the script reader they are comments and a recording replays as any
// script does:
//
//   #! version 0.1.0      the game that played it
//   #! day 20820          the challenge's day
//   #! points 1234        the points the player saw
//   #! screen 1920x1080   the screen the touches were made on (default 1920x1080)
//   #! trackball 100      the player's trackball speed in percent (default 100)
//
// The screen and the trackball speed are part of what the run was: the same touch steers another way
// on another screen or at another speed.
struct RecordingHeader {
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    std::string version;
    long long day = 0;
    long long points = 0;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    int trackballPercent = 100;

    // The header lines, each ending in a line break.
    std::string format() const;
    // Reads the header of a recording: every "#!" line before the first event. Version, day and points
    // are needed; an unknown or repeated line, a value that does not parse, or a header line after the
    // events is refused with the line's number.
    static std::optional<RecordingHeader> parse(std::string_view recording, std::string& error);
};

} // namespace radarline
