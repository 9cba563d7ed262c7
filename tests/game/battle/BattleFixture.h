#pragma once

#include "support/TestEngine.h"

#include "engine/render/Camera.h"
#include "game/GameContext.h"
#include "game/names/SceneNames.h"
#include "game/scenes/BattleScene.h"

#include <functional>
#include <string>
#include <vector>

namespace radarline::testing {

// The real battle scene on a screen of the given size, one fixed step per frame, with touches fed in
// as a backend would. "Tabela" is an empty scene here.
struct BattleFixture {
    GameContext game;
    TestEngine t{[](Scene&) {}};

    explicit BattleFixture(
        std::function<void(GameState&)> setUp = [](GameState&) {}, Screen screen = {}) {
        // No aircraft in the way unless a test asks for them.
        game.state.trajanjePauzeMin = 1e6f;
        game.state.trajanjePauzeMax = 1e6f;
        setUp(game.state);
        t.engine.screen() = screen;
        t.engine.registerScene(scene_names::kBattle, [this](Scene& scene) { buildBattleScene(scene, game); });
        t.engine.registerScene(scene_names::kTable, [](Scene&) {});
        t.engine.loadSceneNow(scene_names::kBattle);
        step();
    }

    Scene& scene() { return t.scene(); }
    SceneObject& object(const std::string& name) {
        SceneObject* found = scene().find(name);
        if (found == nullptr) {
            throw std::runtime_error("no live object " + name);
        }
        return *found;
    }
    Vec3 at(const std::string& name) { return object(name).transform().position(); }
    template <typename T> T& behaviour(const std::string& name) { return *object(name).get<T>(); }

    std::vector<SceneObject*> live(const std::string& name) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : scene().objects()) {
            if (o->isLive() && o->name() == name) {
                out.push_back(o);
            }
        }
        return out;
    }

    // Where a world point shows on the screen.
    Vec2 pixelOf(Vec2 world) {
        return mainCamera(scene())->worldToScreen({world.x, world.y, 0}, t.engine.screen());
    }

    void step(int frames = 1) { t.step(frames); }
    // One frame in which the first finger is at `pixel` in `phase`.
    void touch(TouchPhase phase, Vec2 pixel) {
        Touch finger;
        finger.position = pixel;
        finger.phase = phase;
        t.engine.input().setTouches({finger});
        step();
        t.engine.input().setTouches({});
    }
    void click(const std::string& button) {
        t.engine.ui().enqueue(UiAction{UiAction::Kind::Click, button, 0, {}});
        step();
    }
};

} // namespace radarline::testing
