#pragma once

namespace radarline {

// How the player wants the picture drawn. Only the picture: nothing in the game's rules reads these.
enum class ColourScheme {
    // The radar's phosphor green, as the game is drawn.
    Phosphor,
    // Darks to black and lines to near-white, warm and violet colours at full strength.
    HighContrast,
    // Greens become sky blue and warm colours orange, so that friend and foe differ for players who
    // confuse red and green (the common deficiencies); violet becomes pale yellow, away from both.
    ColourSafe,
};

struct PictureOptions {
    ColourScheme scheme = ColourScheme::Phosphor;
    // Softer blinks (glowing, additive items at most kGlowCap opaque) and no bright picture over a large
    // part of the screen (at most kLargeBrightCap).
    bool reducedFlashing = false;

    static constexpr float kGlowCap = 0.6f;
    static constexpr float kLargeBrightCap = 0.15f;
    // What counts as large: this share of the screen's area, by the item's bounding box.
    static constexpr float kLargeShare = 0.25f;
};

} // namespace radarline
