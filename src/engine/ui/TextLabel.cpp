/*
 * Turns a label into draw items: nothing for empty text, else one text item, preceded by a plate
 * when the backing is not fully transparent.
 */
#include "engine/ui/TextLabel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextMeasure.h"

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
    // The floor applies after scaling: size 36 at scale 0.5 gives 18 pixels, or minTextSize if
    // that is larger.
    item.size = std::max(fontSize * state.scale, state.minTextSize);
    item.color = state.dimmed ? UiStyle::dimmed(color) : color;
    item.hAlign = hAlign;
    item.vAlign = vAlign;
    item.bold = bold;
    item.wrap = wrap;
    // Needs the item complete, since its size, weight, wrapping and alignment decide the plate's
    // extent.
    if (backing.a > 0) {
        // The margin keeps the glyphs off the plate's edge, as a caption keeps off a button's.
        const Rect drawn = TextMeasure::drawnRect(item);
        const float margin = item.size * 0.25f;
        DrawRect plate;
        plate.min = {drawn.min.x - margin, drawn.min.y};
        plate.max = {drawn.max.x + margin, drawn.max.y};
        plate.fill = state.dimmed ? UiStyle::dimmed(backing) : backing;
        out.add(plate);
    }
    // Added after the plate so the text lies over it.
    out.add(std::move(item));
}

} // namespace radarline
