#pragma once

#include "engine/display/Screen.h"
#include "engine/render/Color.h"

namespace radarline {

// The default look of the widgets: a radar screen's dark glass and phosphor green. Scene builders set
// their own colours per widget; these are what a widget has until they do.
struct UiStyle {
    static constexpr Color text{120, 255, 140, 255};
    static constexpr Color placeholderText{70, 140, 90, 255};
    static constexpr Color panelFill{4, 18, 9, 215};
    static constexpr Color panelBorder{60, 170, 85, 255};

    static constexpr Color buttonFill{6, 34, 16, 230};
    static constexpr Color buttonPressedFill{34, 120, 56, 240};
    static constexpr Color buttonDisabledFill{20, 28, 22, 200};
    static constexpr Color buttonOutline{120, 255, 140, 255};
    static constexpr Color buttonDisabledOutline{70, 96, 76, 255};
    static constexpr Color disabledText{90, 118, 96, 255};

    static constexpr Color sliderTrack{18, 56, 28, 255};
    static constexpr Color sliderFill{70, 190, 95, 255};
    static constexpr Color sliderHandle{160, 255, 175, 255};

    static constexpr Color fieldFill{2, 14, 6, 235};
    static constexpr Color fieldOutline{60, 170, 85, 255};
    static constexpr Color fieldFocusedOutline{150, 255, 170, 255};

    static constexpr float outlineWidth = 3;
    static constexpr float textSize = 36;
    static constexpr float buttonTextSize = 40;

    // A thumb needs this much on each side to hit a control without looking, and this much between two
    // controls so that it does not press the wrong one; text smaller than this is hard to read at arm's
    // length. All in dp (see Screen::density).
    static constexpr float minTouchDp = 48;
    static constexpr float minGapDp = 8;
    static constexpr float minTextDp = Screen::kMinTextDp;

    // How anything inside an unusable control looks: darker and drained towards grey, so that the
    // player sees at a glance it will not react.
    static Color dimmed(Color c) {
        const int grey = (c.r + c.g + c.b) / 3;
        auto mix = [grey](std::uint8_t channel) {
            return static_cast<std::uint8_t>(((channel + grey) / 2) * 55 / 100);
        };
        return {mix(c.r), mix(c.g), mix(c.b), static_cast<std::uint8_t>(c.a * 85 / 100)};
    }
};

} // namespace radarline
