#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/New_Enemy.h"
#include "game/enemies/EnemyParts.h"

#include <string>
#include <vector>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

struct AircraftLook {
    const char* name;
    // The letter shown beside the blip; the stealth aircraft has none.
    const char* tagLetter;
    // Outline in the aircraft's own units, nose along +x.
    std::vector<Vec2> outline;
    float colliderRadius;
};

const AircraftLook kLooks[] = {
    {"FighterMove", "F", {{7, 0}, {-4, 5}, {-2, 0}, {-4, -5}}, 5},
    {"BomberMove",
     "B",
     {{6, 0},
      {0, 2},
      {-1, 7},
      {-3, 7},
      {-3, 1.5f},
      {-5, 1},
      {-5, -1},
      {-3, -1.5f},
      {-3, -7},
      {-1, -7},
      {0, -2}},
     6},
    {"EWMove",
     "EW",
     {{6, 0}, {1, 1.5f}, {-1, 6}, {-3, 6}, {-2, 1}, {-5, 0}, {-2, -1}, {-3, -6}, {-1, -6}, {1, -1.5f}},
     6},
    {"AssaultMove",
     "A",
     {{6, 0}, {2, 1}, {0, 5}, {-2, 5}, {-2, 1}, {-5, 2}, {-5, -2}, {-2, -1}, {-2, -5}, {0, -5}, {2, -1}},
     5.5f},
    {"InvisibleMove", "", {{5, 0}, {-4, 6}, {-2, 0}, {-4, -6}}, 5},
};

SceneObject& makeTemplate(Scene& scene, const AircraftLook& look, Vec2 at) {
    SceneObject& plane = scene.create(look.name);
    plane.setTag("Enemy");
    plane.transform().setPosition({at.x, at.y, 0});
    plane.add<Collider>(Collider::circle(look.colliderRadius));
    // Unseen until the sweep or the visibility zone lights it; then it blinks and fades.
    Animator& blink = plane.add<Animator>(Animator::blinker(1.0f));
    ShapeRenderer& art = plane.add<ShapeRenderer>();
    art.sortingOrder = 10;
    art.glowFrom = &blink;
    art.add(PolygonShape{look.outline, true, {kPhosphor, 0, Blend::Add}});

    if (look.tagLetter[0] != '\0') {
        // The tag keeps its size while the aircraft grows, so it lives on a child.
        SceneObject& tag = scene.create(std::string("img") + look.name, &plane);
        tag.transform().setLocalPosition({9, 9, 0});
        ShapeRenderer& letter = tag.add<ShapeRenderer>();
        letter.sortingOrder = 11;
        letter.glowFrom = &blink;
        letter.add(TextShape{{0, 0}, look.tagLetter, 22, HAlign::Left, VAlign::Bottom, true, {kPhosphor, 1}});
    }
    return plane;
}

} // namespace

void addAircraftTemplates(Scene& scene, New_Enemy& director) {
    std::vector<SceneObject*> made;
    float x = kTemplateYard.x;
    for (const AircraftLook& look : kLooks) {
        made.push_back(&makeTemplate(scene, look, {x, kTemplateYard.y}));
        x -= 200;
    }
    director.enemyPrefabFighter = made[0];
    director.enemyPrefabBomber = made[1];
    director.enemyPrefabEW = made[2];
    director.enemyPrefabAssault = made[3];
    director.enemyPrefabInvisible = made[4];
}

} // namespace radarline::battle_parts
