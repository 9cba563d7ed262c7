#pragma once

#include "support/TestEngine.h"

#include "engine/storage/TempFolder.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiAction.h"
#include "game/GameContext.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/SaveFiles.h"
#include "game/names/SceneNames.h"
#include "game/scenes/TabelaScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace radarline::testing {

// The real table scene on an engine whose data folder is a scratch folder, one fixed step per frame.
// The battle and the menu are empty scenes here: what matters is that the table asks for them.
struct Table {
    TempFolder data;
    RecordingAudio audio;
    RecordingUrls urls;
    DebugLog log;
    GameContext game;
    std::unique_ptr<Engine> engine;

    explicit Table(Screen screen = {}) { makeEngine(screen); }

    void makeEngine(Screen screen = {}) {
        engine = std::make_unique<Engine>(PlatformServices{audio, urls, log, data.path(), {}}, 1);
        engine->screen() = screen;
        engine->registerScene(scene_names::kTable, [this](Scene& scene) { buildTabelaScene(scene, game); });
        engine->registerScene(scene_names::kBattle, [](Scene&) {});
        engine->registerScene(scene_names::kMenu, [](Scene&) {});
        // A load replaces the table at the end of the frame; what the table looked like when it asked
        // is caught right after the step, as the dumps do.
        engine->setStepObserver([this] {
            if (engine->pendingLoad() && loadAsked.empty()) {
                loadAsked = *engine->pendingLoad();
                loadingShownAtLoad = engine->scene().name() == scene_names::kTable && shown("canvasLoading");
            }
        });
    }

    // The first scene the table asked for, and whether its loading overlay was up then.
    std::string loadAsked;
    bool loadingShownAtLoad = false;

    GameState& state() { return game.state; }
    SaveContext saves() { return SaveContext{data.path(), log}; }

    // Opens the table; its start runs with the first frame.
    void open() {
        loadAsked.clear();
        engine->loadSceneNow(scene_names::kTable);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->frame(engine->clock().fixedDeltaTime());
        }
    }
    // A whole tap on the button, delivered before the next frame's fixed step.
    void click(const std::string& button) {
        UiAction action;
        action.kind = UiAction::Kind::Click;
        action.target = button;
        engine->ui().enqueue(action);
        step();
    }

    Scene& scene() { return engine->scene(); }
    SceneObject& object(const std::string& name) {
        SceneObject* found = nullptr;
        for (SceneObject* o : scene().objects()) {
            if (o->name() == name) {
                found = o;
                break;
            }
        }
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    bool shown(const std::string& name) { return object(name).isLive(); }
    std::string label(const std::string& name) { return object(name).get<TextLabel>()->text; }
    std::string pending() { return loadAsked; }
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& play : audio.plays) {
            n += play.clip == clip ? 1 : 0;
        }
        return n;
    }

    // The player's save file, read back from the disk.
    PlayerData saved() {
        SaveFileRead read = readSaveFile(playerSaveFilePath(data.path(), game.state.PlayerName));
        EXPECT_TRUE(read.result.ok()) << read.result.message;
        return read.record;
    }
    bool hasSave() { return std::filesystem::exists(playerSaveFilePath(data.path(), game.state.PlayerName)); }
    // Saves the state as it is, as a campaign on disk from before this table.
    void saveNow() { ASSERT_TRUE(LevelSave(game.state, saves()).ok()); }
};

} // namespace radarline::testing
