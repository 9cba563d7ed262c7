/*
 * Adds the radar's sight and the trackball to a scene as plain drawn objects. The sight is two
 * long lines and a ringed dot that all start on the radar's centre; the trackball is a frame with
 * a collider and a separate ball drawn over it. Sorting orders stack them: lines at 20, crosshair
 * at 21, frame at 30, ball at 31.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"

#include <cmath>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

// Shapes are drawn relative to their object, so each line sits at the middle of the sight area
// along its own length and reaches half the area's size both ways. Across its length it sits on
// the radar's centre, which need not be the middle of the area.
void addSightLines(Scene& scene) {
    const float midX = (kSightLeft + kSightRight) * 0.5f;
    const float midY = (kSightBottom + kSightTop) * 0.5f;
    const float halfW = (kSightRight - kSightLeft) * 0.5f;
    const float halfH = (kSightTop - kSightBottom) * 0.5f;
    const ShapeStyle line{kPhosphor.withAlpha(0.55f), 1.5f};

    SceneObject& vertical = scene.create("Vertikala");
    vertical.transform().setPosition({kRadarCentre.x, midY, 0});
    auto& vArt = vertical.add<ShapeRenderer>();
    vArt.sortingOrder = 20;
    vArt.add(LineShape{{0, -halfH}, {0, halfH}, line});

    SceneObject& horizontal = scene.create("Horizontala");
    horizontal.transform().setPosition({midX, kRadarCentre.y, 0});
    auto& hArt = horizontal.add<ShapeRenderer>();
    hArt.sortingOrder = 20;
    hArt.add(LineShape{{-halfW, 0}, {halfW, 0}, line});

    // The aiming point where the two lines cross.
    SceneObject& crosshair = scene.create("Presek");
    crosshair.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    auto& cArt = crosshair.add<ShapeRenderer>();
    cArt.sortingOrder = 21;
    cArt.add(CircleShape{{0, 0}, 16, false, {kPhosphor, 2.5f}});
    cArt.add(CircleShape{{0, 0}, 3, true, {kPhosphor, 0}});
}

// Frame and ball are separate objects at the same place, so the ball can turn while the frame and
// its collider stay still.
void addTrackball(Scene& scene) {
    // The frame is what a touch must land on to steer; the ball inside turns as the finger drags.
    SceneObject& frame = scene.create("TraceBallOkvir");
    frame.transform().setPosition({kTrackballCentre.x, kTrackballCentre.y, 0});
    frame.add<Collider>(Collider::circle(kTrackballRadius));
    auto& frameArt = frame.add<ShapeRenderer>();
    frameArt.sortingOrder = 30;
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius, true, {Color{5, 22, 10, 255}, 0}});
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius, false, {kPhosphorDim, 4}});
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius + 14, false, {kPhosphorFaint, 2}});

    SceneObject& ball = scene.create("Kugla");
    ball.transform().setPosition({kTrackballCentre.x, kTrackballCentre.y, 0});
    auto& ballArt = ball.add<ShapeRenderer>();
    ballArt.sortingOrder = 31;
    const float r = kTrackballRadius * 0.82f;
    ballArt.add(CircleShape{{0, 0}, r, true, {Color{14, 60, 28, 255}, 0}});
    // Meridians and parallels of the ball seen face on: the ball's turns tilt them, which is what shows
    // the player it is rolling.
    const ShapeStyle grid{kPhosphorDim, 1.5f};
    // Each angle serves twice, as the longitude of a meridian and as the latitude of a parallel.
    // At 30 degrees the meridian bulges to x = 0.5 r at the equator, and the parallel lies at y =
    // 0.5 r with a half width of about 0.87 r.
    for (float degrees : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        const float angle = degrees * kDegToRad;
        std::vector<Vec2> meridian;
        // 25 points, 7.5 degrees apart, run from pole to pole: k = 0 gives -90, k = 12 the equator
        // and k = 24 gives 90.
        for (int k = 0; k <= 24; ++k) {
            const float latitude = (-90.0f + 7.5f * static_cast<float>(k)) * kDegToRad;
            meridian.push_back({r * std::sin(angle) * std::cos(latitude), r * std::sin(latitude)});
        }
        ballArt.add(PolylineShape{meridian, false, grid});
        const float y = r * std::sin(angle);
        const float halfWidth = r * std::cos(angle);
        ballArt.add(LineShape{{-halfWidth, y}, {halfWidth, y}, grid});
    }
    // The rim goes on last so that it covers the ends of the grid lines.
    ballArt.add(CircleShape{{0, 0}, r, false, {kPhosphor, 2.5f}});
}

} // namespace

void addSightAndTrackball(Scene& scene) {
    addSightLines(scene);
    addTrackball(scene);
}

} // namespace radarline::battle_parts
