/*
 * Keeps a number inside a range that may change at any moment, and draws it as a track, a fill and
 * a round handle. Reads pass through the same limiting as writes, so the public range fields can
 * be edited without touching the stored number. A normalized write is mapped onto the range and
 * then takes the ordinary setter's path, change event included.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace radarline {

float Slider::constrained(float v) const {
    // The two ends may come in either order, while std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float result = std::clamp(v, low, high);
    // A range with no whole number inside it keeps the value as it is rather than leave the range.
    if (wholeNumbers && std::ceil(low) <= std::floor(high)) {
        // Rounding can leave the range: from 0 to 2.6, a value of 2.6 rounds to 3 and is brought
        // back to 2.
        result = std::clamp(std::round(result), std::ceil(low), std::floor(high));
    }
    return result;
}

float Slider::value() const {
    return constrained(value_);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Equal ends give 0 rather than a division by zero. A reversed range works too: from 10 to 0,
    // a value of 8 gives -2 / -10 = 0.2.
    return span == 0 ? 0 : std::clamp((value() - minValue) / span, 0.0f, 1.0f);
}

void Slider::setValue(float v, bool notify) {
    if (!std::isfinite(v)) {
        return;
    }
    const float before = value();
    value_ = constrained(v);
    if (notify && value_ != before) {
        onValueChanged.invoke();
    }
}

void Slider::setNormalizedValue(float t, bool notify) {
    if (!std::isfinite(t)) {
        return;
    }
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

bool Slider::isUsable() const {
    return interactable && enabled && owner().isLive();
}

void Slider::paint(const UiPaintState& state, DrawList& out) const {
    const bool dim = state.dimmed || !interactable;
    auto look = [dim](Color c) { return dim ? UiStyle::dimmed(c) : c; };
    const Rect& r = state.rect;
    const float midY = r.centre().y;
    const float halfTrack = r.height() * 0.15f;
    const float handleX = r.min.x + r.width() * normalizedValue();

    DrawRect track;
    track.min = {r.min.x, midY - halfTrack};
    track.max = {r.max.x, midY + halfTrack};
    track.fill = look(trackColor);
    out.add(track);

    DrawRect fill;
    fill.min = track.min;
    fill.max = {handleX, track.max.y};
    fill.fill = look(fillColor);
    out.add(fill);

    DrawCircle handle;
    handle.centre = {handleX, midY};
    handle.radius = r.height() * 0.5f;
    handle.width = 0;
    handle.color = look(handleColor);
    out.add(handle);
}

} // namespace radarline
