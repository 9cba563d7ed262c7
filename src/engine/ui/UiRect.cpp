/*
 * Builds common anchor setups and computes a widget's rectangle from its parent's. The builders
 * just fill in fields, so these may still be changed before placeIn does the arithmetic.
 */
#include "engine/ui/UiRect.h"

namespace radarline {

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size) {
    UiRect rect;
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    // With {1, 1} the widget's upper-right corner sits on the parent's, so a negative position
    // moves it inwards.
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

UiRect UiRect::centred(Vec2 size, Vec2 offset) {
    return at({0.5f, 0.5f}, offset, size);
}

UiRect UiRect::stretched(Vec2 marginMin, Vec2 marginMax) {
    UiRect rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 0.5f};
    // Centre moves by half the difference of the margins; size shrinks by their sum.
    rect.anchoredPosition = {(marginMin.x - marginMax.x) * 0.5f, (marginMin.y - marginMax.y) * 0.5f};
    rect.sizeDelta = {-(marginMin.x + marginMax.x), -(marginMin.y + marginMax.y)};
    return rect;
}

Rect UiRect::placeIn(const Rect& parent) const {
    const Vec2 anchorLow = parent.at(anchorMin);
    const Vec2 anchorHigh = parent.at(anchorMax);
    // Margins of 10 and 20 in a parent from 0 to 200 give a delta of -30 and a position of -5:
    // size 170, pivot point 95, result 10 to 180.
    const Vec2 size{anchorHigh.x - anchorLow.x + sizeDelta.x, anchorHigh.y - anchorLow.y + sizeDelta.y};
    const Vec2 pivotPoint{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x + anchoredPosition.x,
                          anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y + anchoredPosition.y};
    const Vec2 min{pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y};
    return {min, {min.x + size.x, min.y + size.y}};
}

} // namespace radarline
