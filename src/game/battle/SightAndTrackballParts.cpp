/*
 * Builds the working sight, the trackball that steers it and the hint that tells the player to
 * drag. The sight comes first, because its three objects are then handed to the trackball's
 * behaviour. The two lines also hold the crosshair, so it can be carried along when a line is
 * moved. The hint is built by a call of its own and needs only the launcher and a flag.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/AimHint.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"
#include "game/battle/Horizontala.h"
#include "game/battle/Kugla.h"
#include "game/battle/TrackballArt.h"
#include "game/battle/Vertikala.h"
#include "game/names/ObjectNames.h"

#include <cmath>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

// Carries the three sight objects from addSightLines to the trackball; it only points at them and
// owns none.
struct SightParts {
    SceneObject* vertical;
    SceneObject* horizontal;
    SceneObject* crosshair;
};

// The crosshair is created before the lines because each line's behaviour is given a pointer to
// it. Its higher sorting order still draws it over them.
SightParts addSightLines(Scene& scene) {
    const float midX = (kSightLeft + kSightRight) * 0.5f;
    const float midY = (kSightBottom + kSightTop) * 0.5f;
    const float halfW = (kSightRight - kSightLeft) * 0.5f;
    const float halfH = (kSightTop - kSightBottom) * 0.5f;
    const ShapeStyle line{kPhosphor.withAlpha(0.55f), 1.5f};

    // The aiming point where the two lines cross.
    SceneObject& crosshair = scene.create(object_names::kCrosshair);
    crosshair.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    auto& cArt = crosshair.add<ShapeRenderer>();
    cArt.sortingOrder = 21;
    cArt.add(CircleShape{{0, 0}, 16, false, {kPhosphor, 2.5f}});
    cArt.add(CircleShape{{0, 0}, 3, true, {kPhosphor, 0}});
    // Four ticks point outwards from 22 to 34 units, leaving a gap round the ring of radius 16.
    for (Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        cArt.add(LineShape{dir * 22, dir * 34, {kPhosphor, 2.5f}});
    }

    SceneObject& vertical = scene.create("Vertikala");
    vertical.transform().setPosition({kRadarCentre.x, midY, 0});
    auto& vArt = vertical.add<ShapeRenderer>();
    vArt.sortingOrder = 20;
    vArt.add(LineShape{{0, -halfH}, {0, halfH}, line});
    vertical.add<Vertikala>().pozicija = &crosshair;

    SceneObject& horizontal = scene.create("Horizontala");
    horizontal.transform().setPosition({midX, kRadarCentre.y, 0});
    auto& hArt = horizontal.add<ShapeRenderer>();
    hArt.sortingOrder = 20;
    hArt.add(LineShape{{-halfW, 0}, {halfW, 0}, line});
    horizontal.add<Horizontala>().pozicija = &crosshair;

    return {&vertical, &horizontal, &crosshair};
}

// The sight must already be built: the ball's behaviour gets its crosshair and both lines here,
// along with the sensitivity.
void addTrackball(Scene& scene, const SightParts& sight, float sensitivity) {
    // The frame is what a touch must land on to steer; the ball inside turns as the finger drags.
    SceneObject& frame = scene.create(Kugla::kFrameName);
    frame.transform().setPosition({kTrackballCentre.x, kTrackballCentre.y, 0});
    frame.add<Collider>(Collider::circle(kTrackballRadius));
    auto& frameArt = frame.add<ShapeRenderer>();
    frameArt.sortingOrder = 30;
    // Nothing in the frame's art changes after it is built, so it can be kept drawn.
    frameArt.cacheAsLayer = true;
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius, true, {Color{5, 22, 10, 255}, 0}});
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius, false, {kPhosphorDim, 4}});
    frameArt.add(CircleShape{{0, 0}, kTrackballRadius + 14, false, {kPhosphorFaint, 2}});
    // Grip marks round the frame, like the bezel of a console trackball.
    for (int mark = 0; mark < 24; ++mark) {
        // 24 marks at 15 degrees apart close the full circle, the last one standing at 345.
        const float a = static_cast<float>(mark) * 15.0f * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        frameArt.add(
            LineShape{dir * (kTrackballRadius - 10), dir * (kTrackballRadius - 2), {kPhosphorFaint, 2}});
    }

    SceneObject& ball = scene.create("Kugla");
    ball.transform().setPosition({kTrackballCentre.x, kTrackballCentre.y, 0});
    auto& art = ball.add<TrackballArt>();
    art.sortingOrder = 31;
    // Still between drags: kept drawn until it turns.
    art.cacheAsLayer = true;
    // The ball is smaller than the frame, so a band of 18% of the frame's radius stays visible
    // round it for the grip marks.
    art.radius = kTrackballRadius * 0.82f;
    art.fill = Color{14, 60, 28, 255};
    art.grid = kPhosphorDim;
    art.rim = kPhosphor;
    Kugla& kugla = ball.add<Kugla>();
    kugla.pozicija = sight.crosshair;
    kugla.rb2dVertical = sight.vertical;
    kugla.rb2dHorizontal = sight.horizontal;
    kugla.sensitivity = sensitivity;
}

} // namespace

// The hint keeps the addresses of both the launcher and `done`, so the two must outlive it. The
// behaviour sits on the parent and the text on a child, so the words can be hidden without
// switching off the object that runs the hint.
void addAimHint(Scene& scene, Fire& launcher, bool& done) {
    SceneObject& holder = scene.create("AimHint");
    SceneObject& words = scene.create("txtAimHint", &holder);
    // The text is bottom aligned, so it grows upwards from this point. The gap is counted from the
    // frame's radius, and the faint outer ring already takes up 14 units of it.
    words.transform().setPosition(
        {kTrackballCentre.x, kTrackballCentre.y + kTrackballRadius + kAimHintGap, 0});
    auto& art = words.add<ShapeRenderer>();
    art.sortingOrder = 40;
    art.add(
        TextShape{{0, 0}, "DRAG TO AIM", kAimHintSize, HAlign::Centre, VAlign::Bottom, true, {kPhosphor, 1}});
    AimHint& hint = holder.add<AimHint>();
    hint.launcher = &launcher;
    hint.words = &words;
    hint.done = &done;
}

// Returns the crosshair so that the caller can connect other parts to the aiming point.
SceneObject& addSightAndTrackball(Scene& scene, float sensitivity) {
    const SightParts sight = addSightLines(scene);
    addTrackball(scene, sight, sensitivity);
    return *sight.crosshair;
}

} // namespace radarline::battle_parts
