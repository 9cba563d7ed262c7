/*
 * Drives one main voice on the engine's audio output and starts one-shots beside it. The main
 * voice's id is kept from play() until stop(), and appliedVolume_ remembers the level last sent.
 * Both setVolume() and the frame tick compare against that level, so the output hears only of real
 * changes.
 */
#include "engine/audio/SoundSource.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace radarline {

namespace {

float unitVolume(float value) {
    // NaN reads as silent.
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

} // namespace

SoundSource::SoundSource(const SoundSource& other)
    : ComponentOf<SoundSource>(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

// Needs an owner in a scene; setVolume(), stop() and isPlaying() get here only while a voice id is
// held.
AudioOutput& SoundSource::audio() const {
    return owner().scene().engine().audio();
}

float SoundSource::clampedVolume() const {
    return unitVolume(volume);
}

void SoundSource::setVolume(float value) {
    volume = value;
    if (voice_ != kNoVoice && clampedVolume() != appliedVolume_) {
        appliedVolume_ = clampedVolume();
        audio().setVolume(voice_, appliedVolume_);
    }
}

void SoundSource::play() {
    // Comes before the clip check, so play() without a clip still silences the old voice.
    stop();
    if (!clip) {
        return;
    }
    appliedVolume_ = clampedVolume();
    voice_ = audio().play(clip, appliedVolume_, loop);
}

void SoundSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    // Volume is clamped before and after scaling: volume 2 with scale 0.5 plays at 0.5, not 1.
    audio().play(std::move(oneShot), unitVolume(clampedVolume() * volumeScale), false);
}

void SoundSource::stop() {
    if (voice_ != kNoVoice) {
        audio().stop(voice_);
        voice_ = kNoVoice;
    }
}

bool SoundSource::isPlaying() const {
    return voice_ != kNoVoice && audio().isPlaying(voice_);
}

void SoundSource::frameTick(float) {
    if (voice_ != kNoVoice && clampedVolume() != appliedVolume_) {
        setVolume(volume);
    }
}

void SoundSource::detached() {
    stop();
}

} // namespace radarline
