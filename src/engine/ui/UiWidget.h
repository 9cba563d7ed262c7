#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace radarline {

// What a widget needs to know to draw itself this frame.
struct UiPaintState {
    // The widget's rectangle in screen pixels (origin bottom-left).
    Rect rect;
    // Screen pixels per reference unit of the widget's panel.
    float scale = 1;
    // Inside an unusable control: drawn dimmed.
    bool dimmed = false;
    // A button held down by a finger that is still over it (or by a scripted press).
    bool pressed = false;
    // The input field being edited.
    bool focused = false;
    // No text is drawn smaller than this, in pixels: the layout's reference scale may shrink a caption
    // below what can be read on a small screen held at arm's length.
    float minTextSize = 0;
};

// A part of the user interface: a panel, label, image, button, slider or input field. A widget that is
// not enabled is neither drawn nor touched; the widgets on its children still are.
class UiWidget : public Component {
public:
    bool enabled = true;

    virtual void paint(const UiPaintState& state, DrawList& out) const = 0;

    // A widget that leaves the scene takes any press, drag or focus on it along.
    void detached() override;

protected:
    UiWidget() = default;
    UiWidget(const UiWidget&) = default;
};

} // namespace radarline
