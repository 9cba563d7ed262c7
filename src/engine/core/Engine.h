#pragma once

#include "engine/DebugLog.h"
#include "engine/core/GameClock.h"
#include "engine/core/Random.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/StorageSync.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureOptions.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/NumberFormat.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace radarline {

class Scene;
class VideoCodec;

// What a backend gives the engine.
struct PlatformServices {
    AudioOutput& audio;
    UrlOpener& urls;
    DebugLog& log;
    std::filesystem::path dataFolder;
    NumberLocale numbers;
    // Told after each file written whole into the data folder; none where the disk keeps files anyway.
    StorageSync* storageSync = nullptr;
};

// Fills a fresh scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// The engine: the current scene, the clock, the random generator, input, and the loop that drives them.
// It is the context every behaviour reaches through its scene; nothing in it is global, so tests make
// as many engines as they like.
//
// One frame: pending starts -> UI input -> pending starts -> fixed steps (each: starts, behaviours, physics
// pass and its contacts) -> frame step -> draw -> end-of-frame destroys and scene load.
class Engine {
public:
    Engine(PlatformServices services, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Replaces the scene at the end of the current frame; the last request of a frame wins.
    void loadScene(const std::string& name);
    // Replaces the scene at once; for the first scene of a run.
    bool loadSceneNow(const std::string& name);
    const std::optional<std::string>& pendingLoad() const { return pendingLoad_; }
    // How many scenes have been loaded so far: tools that watch a run tell a reload of the same scene
    // by it.
    std::uint64_t sceneLoads() const { return sceneLoads_; }

    // The backend's video decoder, if it has one; a build without one plays no video.
    void setVideoCodec(VideoCodec* codec) { videoCodec_ = codec; }
    VideoCodec* videoCodec() const { return videoCodec_; }

    // How the player wants the picture drawn; render() applies it to every frame's list.
    PictureOptions& pictureOptions() { return pictureOptions_; }

    // Asks the backend to end the run after this frame, as a quit button does; nothing is saved by it.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs one frame of `unscaledSeconds` real time. When `draw` is given, the frame is drawn into it
    // before the end-of-frame work.
    void frame(float unscaledSeconds, DrawList* draw = nullptr);
    void render(DrawList& list);

    // Called right after each fixed step and its contacts, before anything else of the frame: tools that
    // look at the game step by step (dumps, screenshots, replays) hang here.
    void setStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }

    Scene& scene() const { return *scene_; }
    bool hasActiveScene() const { return scene_ != nullptr; }
    GameClock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    UiSystem& ui() { return ui_; }
    DebugLog& log() { return services_.log; }
    AudioOutput& audio() { return services_.audio; }
    UrlOpener& urls() { return services_.urls; }
    const std::filesystem::path& dataFolder() const { return services_.dataFolder; }
    StorageSync* storageSync() const { return services_.storageSync; }
    const NumberLocale& numbers() const { return services_.numbers; }

private:
    // By value: the name may live in pendingLoad_, which the swap clears first.
    void swapScene(std::string name);

    PlatformServices services_;
    GameClock clock_;
    Random random_;
    Input input_;
    Screen screen_;
    UiSystem ui_;
    RenderSystem renderer_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingLoad_;
    std::function<void()> stepObserver_;
    bool quitRequested_ = false;
    VideoCodec* videoCodec_ = nullptr;
    std::uint64_t sceneLoads_ = 0;
    PictureOptions pictureOptions_;
};

} // namespace radarline
