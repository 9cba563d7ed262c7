#pragma once

#include "engine/core/Engine.h"
#include "engine/input/TouchTracker.h"
#include "game/GameContext.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace radarline {

// The instructions' video: the game's own first battle, played by a scripted thumb and drawn by the
// game's own renderer, with a caption for each thing it shows. The thumb drags the trackball until the
// crosshair sits on the first aircraft, presses FIRE and waits for the kill. Everything runs on the
// game's fixed steps from a fixed seed, so the same game makes the same clip.
class IntroDemo {
public:
    struct Settings {
        int width = 640;
        int height = 360;
        int framesPerSecond = 25;
        // The clip ends this long after the kill, or at `longestSeconds` if no kill comes.
        float secondsAfterKill = 4;
        float longestSeconds = 20;
    };
    // Gets each frame as RGBA rows from the top; `last` marks the final one. An error stops the demo.
    using FrameSink =
        std::function<std::optional<std::string>(const std::vector<std::uint8_t>& rgba, bool last)>;

    IntroDemo(Settings settings, std::filesystem::path dataFolder);

    std::optional<std::string> record(const FrameSink& sink);
    // What the demo did, for the tool to report.
    int framesWritten() const { return frames_; }
    bool killed() const { return killFrame_ >= 0; }

private:
    enum class Step { Title, Aim, Fire, Kill };

    void steer();
    void press();
    const SceneObject* target() const;
    void drawOverlay(DrawList& list) const;
    const char* caption() const;
    Vec2 trackballCentre() const;

    Settings settings_;
    DebugLog log_;
    HeadlessAudio audio_;
    LoggingUrlOpener urls_;
    GameContext game_;
    Engine engine_;
    Screen screen_;
    TouchTracker thumb_;
    Step step_ = Step::Title;
    int frames_ = 0;
    int stepStart_ = 0;
    int killFrame_ = -1;
    int fireFrame_ = -1;
    bool thumbDown_ = false;
    Vec2 thumbAt_;
    Vec2 strokeStart_;
    Vec2 crosshairAtStroke_;
};

} // namespace radarline
