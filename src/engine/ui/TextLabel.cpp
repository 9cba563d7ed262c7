#include "engine/ui/TextLabel.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace radarline {

bool TextLabel::isShown() const {
    return enabled && owner().isLive();
}

void TextLabel::paint(const UiPaintState& state, DrawList& out) const {
    if (text.empty()) {
        return;
    }
    DrawText item;
    item.text = text;
    item.min = state.rect.min;
    item.max = state.rect.max;
    item.size = std::max(fontSize * state.scale, state.minTextSize);
    item.color = state.dimmed ? UiStyle::dimmed(color) : color;
    item.hAlign = hAlign;
    item.vAlign = vAlign;
    item.bold = bold;
    item.wrap = wrap;
    out.add(std::move(item));
}

} // namespace radarline
