/*
 * Draws the ball in three layers: a filled disc, the grid of meridians and parallels, and the rim
 * on top. Each grid circle is made as points on a unit sphere, turned by the object's rotation,
 * and flattened to the screen by dropping z. Only the rotation changes the picture's inside, so
 * the disc and rim stay the same as the ball rolls.
 */
#include "game/battle/TrackballArt.h"

#include "engine/render/DrawList.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <vector>

namespace radarline {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
// Steps of 10 degrees. The loops below include both ends, giving 37 points, so the last one meets
// the first and closes the circle.
constexpr int kSegments = 36;

// Draws the parts of a circle on the ball that face the viewer (z towards the camera), brighter where
// they face it most squarely.
void drawGridCircle(WorldPainter& painter, const Quat& spin, Vec2 centre, float radius,
                    const std::vector<Vec3>& unitCircle, Color color) {
    const Affine2& toScreen = painter.worldToScreen();
    // The list must hold at least one point, as front() on an empty vector is undefined.
    Vec3 previous = spin.rotate(unitCircle.front());
    for (std::size_t i = 1; i < unitCircle.size(); ++i) {
        const Vec3 next = spin.rotate(unitCircle[i]);
        // The camera looks along +z from below the plane: the near side has negative z.
        const float facing = -(previous.z + next.z) * 0.5f;
        // A segment is judged by the mean depth of its two ends, so one that crosses the ball's
        // edge is drawn or dropped whole.
        if (facing > 0) {
            const Vec2 a = toScreen.apply(centre + Vec2{previous.x, previous.y} * radius);
            const Vec2 b = toScreen.apply(centre + Vec2{next.x, next.y} * radius);
            // Opacity runs from 0.35 at the edge to 1 facing the viewer; a facing of 0.5 gives
            // 0.675.
            DrawLine line{a, b, 1.5f, color.withAlpha(0.35f + 0.65f * facing), Blend::Alpha};
            painter.add(line);
        }
        previous = next;
    }
}

// The latitude runs through a full turn, so one call also covers the opposite longitude: 30 draws
// 210 too. That is why draw stops at 150.
std::vector<Vec3> meridian(float longitudeDegrees) {
    std::vector<Vec3> points;
    const float lon = longitudeDegrees * kDegToRad;
    for (int k = 0; k <= kSegments; ++k) {
        const float lat = (-180.0f + 360.0f * static_cast<float>(k) / kSegments) * kDegToRad;
        points.push_back({std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)});
    }
    return points;
}

// Height stays at sin(lat) while the circle shrinks by cos(lat): at 60 degrees it is half the
// equator's size.
std::vector<Vec3> parallel(float latitudeDegrees) {
    std::vector<Vec3> points;
    const float lat = latitudeDegrees * kDegToRad;
    for (int k = 0; k <= kSegments; ++k) {
        const float lon = 360.0f * static_cast<float>(k) / kSegments * kDegToRad;
        points.push_back({std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)});
    }
    return points;
}

} // namespace

void TrackballArt::draw(WorldPainter& painter) const {
    const Transform& t = owner().transform();
    const Vec2 centre = t.position().xy();
    const Affine2& toScreen = painter.worldToScreen();
    const Vec2 screenCentre = toScreen.apply(centre);
    const float screenRadius = radius * painter.pixelsPerUnit();
    painter.add(DrawCircle{screenCentre, screenRadius, 0, fill, Blend::Alpha});

    const Quat spin = t.rotation();
    for (float longitude : {0.0f, 30.0f, 60.0f, 90.0f, 120.0f, 150.0f}) {
        drawGridCircle(painter, spin, centre, radius, meridian(longitude), grid);
    }
    for (float latitude : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        drawGridCircle(painter, spin, centre, radius, parallel(latitude), grid);
    }
    painter.add(DrawCircle{screenCentre, screenRadius, 2.5f, rim, Blend::Alpha});
}

} // namespace radarline
