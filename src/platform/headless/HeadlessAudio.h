#pragma once

#include "engine/platform/AudioOutput.h"

#include <map>
#include <string>
#include <vector>

namespace radarline {

// An audio output with no device: it keeps each voice for as long as its clip would sound, so that
// anything waiting for a sound to end behaves as it would with speakers, and remembers what was played.
// Nobody hears it, so what it plays need not be composed.
class HeadlessAudio : public AudioOutput {
public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };

    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void advance(float seconds) override;
    bool heard() const override { return false; }

    const std::vector<Played>& played() const { return played_; }

private:
    struct Voice {
        float remaining;
        float length;
        bool loop;
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<Played> played_;
    VoiceId next_ = 1;
};

} // namespace radarline
