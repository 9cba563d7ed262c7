#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"
#include "game/battle/DefeatBanner.h"
#include "game/battle/New_Enemy.h"
#include "game/names/WidgetNames.h"

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

TextLabel& addLabel(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                    UiRect rect, float size, Color color, HAlign align = HAlign::Left) {
    return ui_build::addTextLabel(scene, parent, name, text, rect, size, color, align);
}

// A small caption over a big value, down the left edge.
TextLabel& addReadout(Scene& scene, SceneObject& canvas, const std::string& caption, const std::string& name,
                      Vec2 at, float valueSize = 48) {
    addLabel(scene, canvas, "cap_" + name, caption, UiRect::at(kTopLeft, at, {320, 30}), 26, kCaption);
    return addLabel(scene, canvas, name, "0", UiRect::at(kTopLeft, {at.x, at.y - 30}, {320, valueSize + 8}),
                    valueSize, kPhosphor);
}

Slider& addVolumeSlider(Scene& scene, SceneObject& canvas, const std::string& caption,
                        const std::string& name, Vec2 at) {
    addLabel(scene, canvas, "cap_" + name, caption, UiRect::at(kTopRight, {at.x, at.y}, {320, 30}), 26,
             kCaption);
    SceneObject& object = scene.create(name, &canvas);
    object.add<UiRect>(UiRect::at(kTopRight, {at.x, at.y - 36}, {320, 40}));
    return object.add<Slider>();
}

SceneObject& addWarning(Scene& scene, SceneObject& canvas) {
    // Right of the scope, under the pause button, where it hides no aircraft: shown while an enemy
    // missile or pulse is in the air; the rim's markers show where they are.
    SceneObject& warning = scene.create("imgWarning", &canvas);
    warning.add<UiRect>(UiRect::at(kTopRight, kWarningSignAt, kWarningSignSize));
    // A dark plate inside the amber outline: the "!" reads at 4.5:1 in every colour scheme whatever
    // flies or burns behind the sign.
    Image& triangle = warning.add<Image>(ImageShape::Polygon, kWarningPlate);
    triangle.points = {{0, 0}, {1, 0}, {0.5f, 1}};
    triangle.outlineColor = kWarning;
    triangle.outlineWidth = 4;
    TextLabel& mark = addLabel(scene, warning, "txtWarning", "!", UiRect::stretched({0, 4}, {0, 18}), 52,
                               kWarning, HAlign::Centre);
    mark.bold = true;
    warning.setActive(false);
    return warning;
}

} // namespace

SceneObject& addHud(Scene& scene, New_Enemy& director) {
    SceneObject& canvas = scene.create("Canvas");
    Panel& panel = canvas.add<Panel>();
    // Laid out for a 1080-unit-high screen; the width follows the screen.
    panel.referenceResolution = {1920, 1080};
    panel.matchWidthOrHeight = 1;

    director.txtLevel = &addReadout(scene, canvas, "DAY", "txtLevel", {36, -24}, 56);
    director.txtTime = &addReadout(scene, canvas, "TIME LEFT", widget_names::kTimeReadout, {36, -124}, 56);
    director.txtHits = &addReadout(scene, canvas, "HITS", "txtHits", {36, -224});
    director.txtMiss = &addReadout(scene, canvas, "MISSED", "txtMiss", {196, -224});
    director.txtAmmo = &addReadout(scene, canvas, "MISSILES", widget_names::kMissilesLeftReadout, {36, -316});
    director.txtPoints = &addReadout(scene, canvas, "POINTS", "txtPoints", {36, -408});
    director.txtToday = &addReadout(scene, canvas, "TODAY", "txtToday", {kTodayReadoutX, -408});
    director.txtMoney = &addReadout(scene, canvas, "POWER (W)", widget_names::kPowerReadout, {36, -500});

    director.sldMusic = &addVolumeSlider(scene, canvas, "MUSIC", "sldMusic", {-36, -24});
    // Its caption, drawn at least 12 dp high, keeps clear of the music slider above, and the slider a
    // finger's gap from PAUSE below.
    director.sldSF = &addVolumeSlider(scene, canvas, "EFFECTS", "sldSF", {-36, -120});

    director.imgWarning = &addWarning(scene, canvas);

    // The bonus offer's panel belongs to the after-action prompts; the battle only holds it, hidden.
    SceneObject& bonus = scene.create("canvasBonus", &canvas);
    bonus.add<UiRect>(UiRect::centred({900, 500}));
    Panel& offer = bonus.add<Panel>();
    offer.background = Color{4, 18, 9, 215};
    offer.modal = true;
    bonus.setActive(false);
    director.canvasBonus = &bonus;
    return canvas;
}

void addDefeatBanner(Scene& scene, SceneObject& canvas, const GameState& state) {
    SceneObject& holder = scene.create("DefeatBanner", &canvas);
    holder.add<UiRect>(UiRect::stretched({0, 0}, {0, 0}));
    SceneObject& banner = scene.create("imgDefeat", &holder);
    banner.add<UiRect>(UiRect::centred(kDefeatBannerSize, {0, kDefeatBannerDrop}));
    Image& plate = banner.add<Image>(ImageShape::Rounded, kDefeatPlate);
    plate.outlineColor = kWarning;
    plate.outlineWidth = 4;
    TextLabel& title =
        addLabel(scene, banner, "txtDefeat", "RADAR DESTROYED",
                 UiRect::at({0.5f, 1}, {0, -14}, {kDefeatBannerSize.x, 84}), 72, kWarning, HAlign::Centre);
    title.bold = true;
    addLabel(scene, banner, "txtDefeatWhy", "THE DAY IS LOST",
             UiRect::at({0.5f, 0}, {0, 14}, {kDefeatBannerSize.x, 40}), 32, kPhosphor, HAlign::Centre);
    banner.setActive(false);
    holder.add<DefeatBanner>(state).banner = &banner;
}

} // namespace radarline::battle_parts
