#pragma once

#include "engine/DebugLog.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace radarline::worldtest {

// Keeps every call made to it; a voice sounds until stopped or, when it does not loop, until its clip
// has run its length of advance()d time.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Voice {
        VoiceId id = kNoVoice;
        std::string clip;
        float volume = 0;
        bool loop = false;
        float lengthSeconds = 0;
        float playedSeconds = 0;
        bool stopped = false;
    };
    std::vector<Voice> voices;
    std::vector<std::pair<VoiceId, float>> volumeChanges;
    std::vector<VoiceId> stops;

    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        Voice voice;
        voice.id = static_cast<VoiceId>(voices.size() + 1);
        voice.clip = clip ? clip->name : std::string();
        voice.volume = volume;
        voice.loop = loop;
        voice.lengthSeconds = clip ? clip->lengthSeconds() : 0;
        voices.push_back(voice);
        return voice.id;
    }
    void setVolume(VoiceId id, float volume) override {
        volumeChanges.emplace_back(id, volume);
        if (Voice* v = find(id)) {
            v->volume = volume;
        }
    }
    void stop(VoiceId id) override {
        stops.push_back(id);
        if (Voice* v = find(id)) {
            v->stopped = true;
        }
    }
    bool isPlaying(VoiceId id) const override {
        for (const Voice& v : voices) {
            if (v.id == id) {
                return !v.stopped && (v.loop || v.playedSeconds < v.lengthSeconds);
            }
        }
        return false;
    }
    void advance(float seconds) override {
        for (Voice& v : voices) {
            v.playedSeconds += seconds;
        }
    }
    Voice* find(VoiceId id) {
        for (Voice& v : voices) {
            if (v.id == id) {
                return &v;
            }
        }
        return nullptr;
    }
};

class IgnoredUrls : public UrlOpener {
public:
    void openUrl(const std::string&) override {}
};

// An engine on recording doubles with named scenes; the first one given is loaded.
struct WorldTestEngine {
    RecordingAudioOutput audio;
    IgnoredUrls urls;
    DebugLog log;
    Engine engine;

    explicit WorldTestEngine(
        std::function<void(Scene&)> build = [](Scene&) {}, std::uint64_t seed = 7)
        : engine(PlatformServices{audio, urls, log, {}, {}}, seed) {
        engine.registerScene("world", std::move(build));
        engine.loadSceneNow("world");
    }
    Scene& scene() { return engine.scene(); }
    // Frames of exactly one fixed step each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.frame(engine.clock().fixedDeltaTime());
        }
    }
};

// A main camera at `centre` showing `halfHeight` world units above and below it.
inline Camera& addCamera(Scene& scene, Vec3 centre, float halfHeight) {
    SceneObject& object = scene.create("Main Camera");
    object.transform().setPosition(centre);
    Camera& camera = object.add<Camera>();
    camera.orthographicSize = halfHeight;
    return camera;
}

} // namespace radarline::worldtest
