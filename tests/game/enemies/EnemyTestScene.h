/*
 * Builds a small battle scene for the enemy tests and gives them helpers to fill it. The
 * constructor lets the test adjust the state, registers the battle and table scenes, loads the
 * battle and runs one step, so a test begins with the templates in place. Tests then copy
 * templates by name, put tagged bodies in their way and step the engine. The scene's objects and
 * the test share one state, and the results are read from it.
 */
#pragma once

#include "support/TestEngine.h"

#include "engine/physics/Collider.h"
#include "game/battle/New_Enemy.h"
#include "game/enemies/EnemyParts.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/TagNames.h"
#include "game/radar/RadarParts.h"
#include "game/state/GameState.h"

#include <string>

namespace radarline::testing {

// The enemy's templates and the battle effects they use, around a radar at the battle's centre, with
// no director sending aircraft: tests make the copies themselves.
struct EnemyScene {
    // Declared before t, so it is destroyed after the engine whose scene objects work on it.
    GameState state;
    TestEngine t{[](Scene&) {}};

    explicit EnemyScene(std::function<void(GameState&)> setUp = [](GameState&) {}) {
        // Pauses of 100 s keep copies from firing within a short test. setUp runs afterwards, so a
        // test can choose its own values.
        state.VremePucanjaMin = 100;
        state.VremePucanjaMax = 100;
        setUp(state);
        t.engine.registerScene(scene_names::kBattle, [this](Scene& scene) {
            SceneObject& radar = scene.create(object_names::kRadar);
            radar.setTag(tag_names::kPlayerRadar);
            radar.transform().setPosition({-150, 75, 0});
            radar.add<Collider>(Collider::circle(18));
            SceneObject& manager = scene.create(object_names::kBattleDirector);
            New_Enemy& director = manager.add<New_Enemy>(state);
            director.enabled = false;
            const auto sounds = EnemySounds::make();
            const auto effects = battle_parts::addBattleEffects(scene, state, sounds.defeat);
            battle_parts::addEnemyForces(
                scene, {&state, &radar, effects.points, effects.explosionFire, sounds}, director);
        });
        t.engine.registerScene(scene_names::kTable, [](Scene&) {});
        t.engine.loadSceneNow(scene_names::kBattle);
        t.step();
    }

    Scene& scene() { return t.scene(); }
    SceneObject& find(const std::string& name) { return *scene().find(name); }
    SceneObject& copyOf(const std::string& templateName) { return scene().instantiate(find(templateName)); }
    SceneObject& copyAt(const std::string& templateName, Vec2 at) {
        return scene().instantiate(find(templateName), {at.x, at.y, 0}, Quat{});
    }
    // A body with a plain collider (or a trigger) and a tag, for contacts.
    SceneObject& body(const std::string& tag, Vec2 at, float radius = 3, bool trigger = false) {
        SceneObject& object = scene().create("probe-" + tag);
        object.setTag(tag);
        object.transform().setPosition({at.x, at.y, 0});
        Collider& c = object.add<Collider>(Collider::circle(radius));
        c.isTrigger = trigger;
        return object;
    }
    // Compares whole names, so a template and its copies, which end in "(Clone)", are counted
    // apart.
    int live(const std::string& name) const {
        int n = 0;
        for (const SceneObject* o : t.engine.scene().objects()) {
            n += o->isLive() && o->name() == name ? 1 : 0;
        }
        return n;
    }
};

} // namespace radarline::testing
