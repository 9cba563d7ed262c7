#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace radarline {

// Where a widget sits inside its parent's rectangle, in reference units, the way a uGUI RectTransform does
// it: the anchors pick a region of the parent (0..1 of its width and height), the size delta grows that
// region, and the pivot is the point of the widget that stands at the anchors' reference point plus the
// anchored position. Equal anchors give a fixed-size widget; spread anchors make it stretch with the
// parent. A widget object without a UiRect fills its parent.
class UiRect : public ComponentOf<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    UiRect() = default;
    UiRect(const UiRect&) = default;

    // A fixed-size widget whose pivot (and anchor) is `anchor` of the parent, offset by `position`.
    static UiRect at(Vec2 anchor, Vec2 position, Vec2 size);
    // A fixed-size widget centred in its parent.
    static UiRect centred(Vec2 size, Vec2 offset = {0, 0});
    // A widget covering its parent, less the given margins from the parent's lower-left and upper-right.
    static UiRect stretched(Vec2 marginMin = {0, 0}, Vec2 marginMax = {0, 0});

    // This widget's rectangle inside `parent` (both in the same units).
    Rect placeIn(const Rect& parent) const;
};

} // namespace radarline
