#pragma once

#include "engine/DebugLog.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace radarline::testing {

// Remembers what was played, so tests can check sounds without a device.
class RecordingAudio : public AudioOutput {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
        std::shared_ptr<const AudioClip> sound;
    };
    std::vector<Play> plays;
    // As a window's speakers are, or as nobody hears a headless run.
    bool heardByAnyone = true;

    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        plays.push_back({clip ? clip->name : std::string(), volume, loop, clip});
        return static_cast<VoiceId>(plays.size());
    }
    void setVolume(VoiceId, float) override {}
    void stop(VoiceId) override {}
    bool isPlaying(VoiceId) const override { return false; }
    bool heard() const override { return heardByAnyone; }
};

class RecordingUrls : public UrlOpener {
public:
    std::vector<std::string> opened;
    void openUrl(const std::string& address) override { opened.push_back(address); }
};

// An engine with recording doubles and one scene built by the given function.
struct TestEngine {
    RecordingAudio audio;
    RecordingUrls urls;
    DebugLog log;
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 42};

    explicit TestEngine(std::function<void(Scene&)> build = [](Scene&) {}) {
        engine.registerScene("test", std::move(build));
        engine.loadSceneNow("test");
    }
    Scene& scene() { return engine.scene(); }
    // One frame of exactly one fixed step.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.frame(engine.clock().fixedDeltaTime());
        }
    }
};

} // namespace radarline::testing
