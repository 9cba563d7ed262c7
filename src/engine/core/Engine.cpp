#include "engine/core/Engine.h"

#include "engine/render/PictureFilter.h"
#include "engine/scene/Scene.h"

namespace radarline {

Engine::Engine(PlatformServices services, std::uint64_t seed)
    : services_(std::move(services)), random_(seed) {}

Engine::~Engine() = default;

void Engine::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log().write("scene '" + name + "' does not exist; staying in the current scene");
        return;
    }
    pendingLoad_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        log().write("scene '" + name + "' does not exist");
        return false;
    }
    swapScene(name);
    return true;
}

void Engine::swapScene(std::string name) {
    pendingLoad_.reset();
    // The old scene goes first, so the new one never sees its objects.
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, name);
    ++sceneLoads_;
    builders_.at(name)(*scene_);
}

void Engine::frame(float unscaledSeconds, DrawList* draw) {
    if (!scene_) {
        return;
    }
    clock_.beginFrame(unscaledSeconds);
    services_.audio.advance(unscaledSeconds);
    Scene& scene = *scene_;

    ui_.processInput(scene, input_, screen_, log());
    scene.runPendingStarts();
    while (clock_.nextFixedStep()) {
        scene.runPendingStarts();
        scene.fixedStep(clock_.fixedDeltaTime());
        // Copies made during the step start while its clock still reads, so what they read at their
        // start does not depend on how many steps the frame holds.
        scene.runPendingStarts();
        if (stepObserver_) {
            stepObserver_();
        }
    }
    clock_.endFixedSteps();
    scene.runPendingStarts();
    scene.frameStep(clock_.deltaTime());
    input_.endFrame();

    if (draw != nullptr) {
        render(*draw);
    }
    scene.endFrame();
    if (pendingLoad_) {
        swapScene(*pendingLoad_);
    }
}

void Engine::render(DrawList& list) {
    list.clearAll();
    if (!scene_) {
        return;
    }
    renderer_.renderWorld(*scene_, screen_, list);
    ui_.render(*scene_, screen_, list);
    applyPictureOptions(pictureOptions_, screen_, list);
}

} // namespace radarline
