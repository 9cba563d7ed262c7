#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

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
    DrawRect frame;
    frame.min = state.rect.min;
    frame.max = state.rect.max;
    frame.fill = unusable ? disabledColor : (state.pressed ? pressedColor : normalColor);
    frame.border = unusable ? disabledOutlineColor : outlineColor;
    frame.borderWidth = outlineWidth * state.scale;
    out.add(frame);

    if (!label.empty()) {
        DrawText caption;
        caption.text = label;
        caption.min = state.rect.min;
        caption.max = state.rect.max;
        caption.size = fontSize * state.scale;
        caption.color = unusable ? disabledTextColor : textColor;
        caption.hAlign = HAlign::Centre;
        caption.vAlign = VAlign::Middle;
        caption.bold = bold;
        out.add(std::move(caption));
    }
}

} // namespace radarline
