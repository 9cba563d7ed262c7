#pragma once

#include "engine/render/PictureOptions.h"

#include <array>
#include <string>
#include <vector>

namespace radarline {

class Engine;

// The player's own settings, kept in the preference store: how the picture is drawn and how fast the
// trackball steers. None of them touches the game's rules: the picture options act on the drawing
// alone, and the trackball's factor scales the finger's travel before it becomes the lines' travel.
struct PlayerOptions {
    ColourScheme scheme = ColourScheme::Phosphor;
    bool reducedFlashing = false;
    // The trackball's speed in percent of the standard one; 100 keeps the standard arithmetic exactly.
    int trackballPercent = 100;

    static constexpr std::array kTrackballSteps{50, 75, 100, 125, 150, 200};
    static constexpr const char* kSchemeKey = "colourScheme";
    static constexpr const char* kFlashingKey = "reducedFlashing";
    static constexpr const char* kTrackballKey = "trackballPercent";

    float trackballFactor() const { return static_cast<float>(trackballPercent) / 100.0f; }

    // The options in the data folder's preferences; a missing key is its default, and a value the game
    // does not know is its default too, with one log line.
    static PlayerOptions load(Engine& engine);
    // Writes all three; a failure is logged and the options still hold for this run.
    void save(Engine& engine) const;
    // Gives the engine's drawing the picture options.
    void applyTo(Engine& engine) const;
};

} // namespace radarline
