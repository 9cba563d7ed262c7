/*
 * Keeps a countdown per voice instead of playing samples: play() starts one, advance() runs it
 * down and drops the voice at zero, and looping voices stay until stopped.
 */
#include "platform/sdl/SilentAudio.h"

namespace radarline {

VoiceId SilentAudio::play(std::shared_ptr<const AudioClip> clip, float /*volume*/, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        return kNoVoice;
    }
    const VoiceId id = next_++;
    if (next_ == kNoVoice) {
        next_ = 1;
    }
    voices_[id] = Voice{clip->lengthSeconds(), loop};
    return id;
}

void SilentAudio::advance(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) {
        return;
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) {
            voice.remaining -= seconds;
            if (voice.remaining <= 0) {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

} // namespace radarline
