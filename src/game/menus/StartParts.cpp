#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/menus/DepthScale.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MenuWidgetParts.h"
#include "game/menus/NovoIme.h"
#include "game/menus/SkipStart.h"
#include "game/menus/pomerajImena.h"

#include <cmath>

namespace radarline::menu_parts {

using namespace menu_look;

namespace {

// Where the banner starts: far out, so that it flies at the viewer for a while after the first second.
constexpr float kBannerStartDepth = 1000;

void addEmblem(ShapeRenderer& art) {
    // A small scope with its sweep and three contacts: the spin shows on it, while the name stays
    // upright and shrinks away with it.
    constexpr float r = 170;
    art.add(CircleShape{{0, 0}, r, true, {Color{5, 24, 11, 255}, 0}});
    art.add(CircleShape{{0, 0}, r, false, {kPhosphor, 5}});
    art.add(CircleShape{{0, 0}, r * 0.62f, false, {kPhosphorDim, 2}});
    art.add(CircleShape{{0, 0}, r * 0.3f, false, {kPhosphorFaint, 2}});
    art.add(shapes::sector({0, 0}, r, 0, 60, {kPhosphor.withAlpha(0.55f), 0, Blend::Add},
                           kPhosphor.withAlpha(0)));
    art.add(LineShape{{0, 0}, {r, 0}, {kPhosphor, 4, Blend::Add}});
    for (const Vec2 blip : {Vec2{60, 40}, Vec2{-90, 70}, Vec2{30, -110}}) {
        art.add(CircleShape{blip, 9, true, {kPhosphor, 0, Blend::Add}});
    }
    art.add(TextShape{{0, -r - 95}, "RADARLINE", 130, HAlign::Centre, VAlign::Middle, true, {kPhosphor, 1}});
}

} // namespace

void addNameBanner(Scene& scene) {
    SceneObject& banner = scene.create("pomerajImena");
    banner.transform().setPosition({0, 110, kBannerStartDepth});
    ShapeRenderer& art = banner.add<ShapeRenderer>();
    addEmblem(art);
    banner.add<DepthScale>();
    banner.add<pomerajImena>();
    banner.add<SkipStart>();
}

void addStartLabel(Scene& scene) {
    SceneObject& canvas = menu_widgets::addCanvas(scene, "Canvas");
    TextLabel& label = menu_widgets::addText(scene, canvas, "txtStandBy", "AIR DEFENCE COMMAND",
                                             UiRect::at({0.5f, 0}, {0, 110}, {1400, 60}), 44, kCaption);
    label.bold = true;
    label.owner().setActive(false);

    SceneObject& holder = scene.create("NovoIme");
    holder.add<NovoIme>().btnQuit = &label;
}

} // namespace radarline::menu_parts
