#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace radarline {

// A scene object's sound: one main voice for its clip, plus any number of fire-and-forget one-shots.
// It plays through the engine's audio output.
class SoundSource : public ComponentOf<SoundSource> {
public:
    SoundSource() = default;
    // A copy has the clip and settings; it is silent until told to play.
    SoundSource(const SoundSource& other);

    std::shared_ptr<const AudioClip> clip;
    // 0 (silent) to 1. A change reaches the playing main voice at once through setVolume, or at the
    // next frame when the field is written directly.
    float volume = 1;
    bool loop = false;

    void setVolume(float value);

    // Restarts the main voice with `clip` (nothing plays without one).
    void play();
    // Plays `clip` once at volume × volumeScale, beside the main voice and without stopping it.
    // One-shots are not stopped with their object, so an explosion outlives the aircraft that made it.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void stop();
    // The main voice is sounding.
    bool isPlaying() const;

    void frameTick(float scaledSeconds) override;
    // The main voice ends with the object or its scene.
    void detached() override;

private:
    AudioOutput& audio() const;
    float clampedVolume() const;

    NotCopied<VoiceId> voice_{kNoVoice};
    float appliedVolume_ = -1;
};

} // namespace radarline
