#pragma once

#include "engine/display/Screen.h"
#include "engine/math/Vec.h"
#include "engine/render/Color.h"
#include "engine/ui/UiWidget.h"

namespace radarline {

// A panel is the root of a user interface (a canvas) or, under another panel, a plain container with an
// optional background. Shown and hidden through its object's active flag.
//
// A root panel (no panel above it) covers the whole screen and scales with it: its reference resolution
// is the screen size the layout was made for, and the scale factor blends the width and height ratios
// geometrically by matchWidthOrHeight (0: follow the width, 1: follow the height). Root panels are drawn
// by sortOrder, then in the order they were made; later ones lie on top.
//
// A nested panel with a visible background stops touches from reaching the controls under it, as a
// prompt over a menu should; a transparent one lets them through.
//
// A modal panel (a prompt, a pause or loading overlay) takes the input of everything drawn before it,
// wherever it lies on the screen: while it is shown, the widgets under it are drawn dimmed and hear no
// touch and no scripted action; only the modal panel's own widgets, and what is drawn over it, work.
class Panel : public ComponentOf<Panel, UiWidget> {
public:
    // Read every frame: the game may change it while the panel is shown.
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;
    int sortOrder = 0;
    // Transparent by default: a root panel is usually just the canvas over the game.
    Color background{0, 0, 0, 0};
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    bool modal = false;

    // No panel on any object above this one.
    bool isRoot() const;
    // Screen pixels per reference unit; 1 when the reference resolution or the screen is empty.
    float scaleFactor(const Screen& screen) const;
    // The whole screen, in reference units.
    Rect rootRect(const Screen& screen) const;
    // Stops touches from reaching what lies under it.
    bool blocksTouches() const;

    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
