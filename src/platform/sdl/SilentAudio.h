#pragma once

#include "engine/platform/AudioOutput.h"

#include <map>

namespace radarline {

// Where sound goes when there is no device (a build machine, a virtual display). Nothing is heard, but
// voices last as long as their clips would, by the time the engine passes to advance(), so behaviours
// that wait for a sound to finish behave as with sound.
class SilentAudio : public AudioOutput {
public:
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVolume(VoiceId /*voice*/, float /*volume*/) override {}
    void stop(VoiceId voice) override { voices_.erase(voice); }
    bool isPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void advance(float seconds) override;

private:
    struct Voice {
        float remaining = 0;
        bool loop = false;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

} // namespace radarline
