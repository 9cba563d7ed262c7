/*
 * Draws the dial as plain lines and one circle added to the draw list, scaled to the widget's
 * rectangle at each paint. The arc, the ticks and the needle all turn an angle into a point
 * through direction(), so they share one convention and one hub. The needle goes in last, after
 * the scale it crosses.
 */
#include "game/campaign/DialGauge.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace radarline {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;
constexpr int kArcSegments = 24;

// A direction `degrees` counter-clockwise from straight up.
Vec2 direction(float degrees) {
    // Zero gives (0, 1), straight up; 90 gives (-1, 0), to the left, so positive angles lean left.
    const float r = degrees * kDegToRad;
    return {-std::sin(r), std::cos(r)};
}

} // namespace

void DialGauge::paint(const UiPaintState& state, DrawList& out) const {
    const Rect& rect = state.rect;
    // The hub sits low in the widget, so that the needle's sweep fills it.
    const Vec2 hub{rect.centre().x, rect.min.y + rect.height() * 0.18f};
    // With the hub 0.18 of the height above the bottom edge, 0.78 of the height puts the arc's top
    // at 0.96, just inside the widget; a narrow widget is limited by half its width instead.
    const float radius = std::min(rect.width() * 0.5f, rect.height() * 0.78f);
    const float line = std::max(2.0f, 3 * state.scale);

    std::vector<Vec2> arc;
    // 24 segments need 25 points, both ends included.
    arc.reserve(kArcSegments + 1);
    for (int i = 0; i <= kArcSegments; ++i) {
        const float angle = emptyAngle + (fullAngle - emptyAngle) * static_cast<float>(i) / kArcSegments;
        const Vec2 d = direction(angle);
        arc.push_back({hub.x + d.x * radius, hub.y + d.y * radius});
    }
    for (std::size_t i = 1; i < arc.size(); ++i) {
        out.add(DrawLine{arc[i - 1], arc[i], line, scaleColor, Blend::Alpha});
    }
    for (int i = 0; i <= ticks; ++i) {
        const float angle =
            emptyAngle + (fullAngle - emptyAngle) * static_cast<float>(i) / static_cast<float>(ticks);
        const Vec2 d = direction(angle);
        // The ends and the exact middle get longer marks: ticks 0, 4 and 8 of 8. An odd count has
        // no middle mark.
        const bool major = i == 0 || i == ticks || 2 * i == ticks;
        const float inner = radius * (major ? 0.72f : 0.84f);
        const Color color = i == ticks ? fullColor : scaleColor;
        out.add(DrawLine{{hub.x + d.x * inner, hub.y + d.y * inner},
                         {hub.x + d.x * radius, hub.y + d.y * radius},
                         line,
                         color,
                         Blend::Alpha});
    }

    const float needleAngle = owner().transform().eulerAngles().z;
    const Vec2 d = direction(needleAngle);
    const float length = radius * 0.92f;
    out.add(
        DrawLine{hub, {hub.x + d.x * length, hub.y + d.y * length}, line * 1.6f, needleColor, Blend::Alpha});
    out.add(DrawCircle{hub, line * 2.2f, 0, needleColor, Blend::Alpha});
}

} // namespace radarline
