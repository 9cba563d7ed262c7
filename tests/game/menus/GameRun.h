#pragma once

#include "engine/storage/TempFolder.h"
#include "support/TestEngine.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/menus/GameMusic.h"
#include "game/scenes/GameScenes.h"

#include <filesystem>
#include <string>

namespace radarline::testing {

// The whole game in one engine, with every real scene registered and a fresh data folder: the menus are
// tested through the same buttons, fields and files as a player meets them.
struct GameRun {
    TempFolder folder;
    RecordingAudio audio;
    RecordingUrls urls;
    DebugLog log;
    GameContext game;
    Engine engine{PlatformServices{audio, urls, log, folder.path(), {}}, 7};

    // Whether the run starts with the music composed already, or composes it as the game does.
    enum class Music { SharedByAllTests, ComposedByThisRun };

    explicit GameRun(Music music = Music::SharedByAllTests) {
        if (music == Music::SharedByAllTests) {
            // Composed once for all the tests: the same pieces every time, and a tenth of a second
            // saved per run.
            static const MusicClips shared = composeGameMusic();
            game.music.adopt(shared);
        }
        registerGameScenes(engine, game);
    }

    void open(const std::string& scene) {
        engine.loadSceneNow(scene);
        step();
    }
    // Frames of exactly one fixed step.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.frame(engine.clock().fixedDeltaTime());
        }
    }
    // A tap on a button (or text typed into a field), taken at the next frame as a player's would be.
    // A scene it loads replaces the old one at the end of that frame and starts in the frame after, so
    // a second frame lets the new scene set itself up.
    void click(const std::string& button) {
        engine.ui().enqueue({UiAction::Kind::Click, button, 0, {}});
        step(2);
    }
    void type(const std::string& field, const std::string& text) {
        engine.ui().enqueue({UiAction::Kind::TypeText, field, 0, text});
        step();
    }
    std::string scene() const { return engine.scene().name(); }
    SceneObject& object(const std::string& name) const {
        SceneObject* found = engine.scene().find(name);
        if (found == nullptr) {
            throw std::runtime_error("no live object named " + name);
        }
        return *found;
    }
    // Also inactive ones, which find() does not see.
    SceneObject& anyObject(const std::string& name) const {
        for (SceneObject* candidate : engine.scene().objects()) {
            if (candidate->name() == name) {
                return *candidate;
            }
        }
        throw std::runtime_error("no object named " + name);
    }
    std::string fieldText(const std::string& name) const { return object(name).get<InputField>()->text(); }
    std::string labelText(const std::string& name) const { return object(name).get<TextLabel>()->text; }
    bool exists(const std::string& file) const { return std::filesystem::exists(folder / file); }
    GameState& state() { return game.state; }
};

} // namespace radarline::testing
