#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace radarline {

// A sound, as mono 16-bit samples. The game makes its own clips in code.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    // A clip of silence made for an output nobody hears keeps no samples, only how many it stands for.
    std::size_t silentLength = 0;

    std::size_t length() const { return samples.empty() ? silentLength : samples.size(); }
    float lengthSeconds() const {
        return sampleRate > 0 ? static_cast<float>(length()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

using VoiceId = std::uint32_t;
constexpr VoiceId kNoVoice = 0;

// Implemented by a backend: plays clips. Volumes go from 0 (silent) to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Real time passed, for outputs that keep their own clock (the headless one).
    virtual void advance(float /*seconds*/) {}
    // False for an output nobody hears (the headless one): the game's sounds for it are made as silence
    // of the same lengths rather than composed (synth::Composer).
    virtual bool heard() const { return true; }
};

} // namespace radarline
