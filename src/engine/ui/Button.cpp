/*
 * Decides whether a button accepts presses and turns its state into draw commands. Input and look
 * are judged apart: the press tests read the component and its owner, while paint() reads
 * interactable and the dimming passed in. The frame is added before the caption so that the text
 * lies over it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace radarline {

bool Button::isUsable() const {
    return interactable && enabled && owner().isLive();
}

bool Button::takesPresses() const {
    return isUsable() || (deliverWhenUnusable && enabled && owner().isLive());
}

void Button::visitReferences(ReferenceVisitor& visitor) {
    onClick.visitReferences(visitor);
    onPress.visitReferences(visitor);
    onRelease.visitReferences(visitor);
}

void Button::paint(const UiPaintState& state, DrawList& out) const {
    const bool unusable = !interactable || state.dimmed;
    // Unusable wins over pressed, so a button that delivers presses while not interactable keeps
    // its disabled fill under a finger.
    const Color fill = unusable ? disabledColor : (state.pressed ? pressedColor : normalColor);
    const Color border = unusable ? disabledOutlineColor : outlineColor;
    if (round) {
        // Half the shorter side keeps the disc inside: a 200 by 80 rectangle gives radius 40.
        const float radius = std::min(state.rect.width(), state.rect.height()) * 0.5f;
        out.add(DrawCircle{state.rect.centre(), radius, 0, fill, Blend::Alpha});
        if (outlineWidth > 0) {
            out.add(
                DrawCircle{state.rect.centre(), radius, outlineWidth * state.scale, border, Blend::Alpha});
        }
    } else {
        DrawRect frame;
        frame.min = state.rect.min;
        frame.max = state.rect.max;
        frame.fill = fill;
        frame.border = border;
        frame.borderWidth = outlineWidth * state.scale;
        out.add(frame);
    }

    if (!label.empty()) {
        DrawText caption;
        caption.text = label;
        caption.min = state.rect.min;
        caption.max = state.rect.max;
        // The minimum applies after scaling: 20 at scale 0.5 is 10, raised to 12 if minTextSize is
        // 12.
        caption.size = std::max(fontSize * state.scale, state.minTextSize);
        caption.color = unusable ? disabledTextColor : textColor;
        caption.hAlign = HAlign::Centre;
        caption.vAlign = VAlign::Middle;
        caption.bold = bold;
        out.add(std::move(caption));
    }
}

} // namespace radarline
