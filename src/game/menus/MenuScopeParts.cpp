/*
 * Sets up the menus' camera and the radar scope behind their panels. The scope is two objects: a
 * still disc with rings and ticks, and a child that carries the beam and is turned by a Turntable.
 * Being a child, the sweep shares the scope's centre wherever centreX puts it.
 */
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/Turntable.h"

#include <cmath>

namespace radarline::menu_parts {

using namespace menu_look;

SceneObject& addMenuCamera(Scene& scene) {
    SceneObject& camera = scene.create("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    Camera& lens = camera.add<Camera>();
    lens.background = kGlass;
    // Half the visible height: 540 shows 1080 world units, one for each reference unit of the
    // panels.
    lens.orthographicSize = kReferenceHeight / 2;
    return camera;
}

void addMenuScope(Scene& scene, float centreX, float radius) {
    SceneObject& scope = scene.create("MenuScope");
    scope.transform().setPosition({centreX, 0, 0});
    ShapeRenderer& art = scope.add<ShapeRenderer>();
    art.sortingOrder = -10;
    // Only the sweep moves: the disc, its rings and ticks are one picture under it.
    art.cacheAsLayer = true;
    art.add(CircleShape{{0, 0}, radius, true, {Color{5, 22, 10, 255}, 0}});
    for (float part : {0.25f, 0.5f, 0.75f}) {
        art.add(CircleShape{{0, 0}, radius * part, false, {kPhosphorFaint, 1.5f}});
    }
    art.add(CircleShape{{0, 0}, radius, false, {kPhosphorDim, 3}});
    art.add(LineShape{{-radius, 0}, {radius, 0}, {kPhosphorFaint, 1}});
    art.add(LineShape{{0, -radius}, {0, radius}, {kPhosphorFaint, 1}});
    // 36 ticks, 10 degrees apart; those at multiples of 30 are 20 units long and thicker, the
    // others 9.
    for (int bearing = 0; bearing < 360; bearing += 10) {
        const float a = static_cast<float>(bearing) * 3.14159265f / 180;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const float inner = radius - (bearing % 30 == 0 ? 20.0f : 9.0f);
        art.add(LineShape{dir * inner, dir * radius, {kPhosphorDim, bearing % 30 == 0 ? 2.0f : 1.0f}});
    }

    // The sweep's bright edge leads; its afterglow trails behind it and fades.
    SceneObject& sweep = scene.create("MenuSweep", &scope);
    ShapeRenderer& beam = sweep.add<ShapeRenderer>();
    beam.sortingOrder = -9;
    // The glow spans 0 to 50 degrees, behind an edge at 0 that turns towards negative angles.
    // Changing the sign of the speed below would put the glow in front.
    beam.add(shapes::sector({0, 0}, radius, 0, 50, {kPhosphor.withAlpha(0.45f), 0, Blend::Add},
                            kPhosphor.withAlpha(0)));
    beam.add(LineShape{{0, 0}, {radius, 0}, {kPhosphor, 2.5f, Blend::Add}});
    // 72 degrees a second is one turn in 5 seconds.
    sweep.add<Turntable>().degreesPerSecond = -72;
}

} // namespace radarline::menu_parts
