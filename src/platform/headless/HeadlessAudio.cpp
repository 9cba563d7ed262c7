/*
 * Imitates playback without making sound: play() records the request and starts a countdown,
 * advance() runs the countdowns, and isPlaying() reports whether one is left. Time passes only
 * through advance().
 */
#include "platform/headless/HeadlessAudio.h"

namespace radarline {

VoiceId HeadlessAudio::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    played_.push_back({clip ? clip->name : std::string(), volume, loop});
    const float length = clip ? clip->lengthSeconds() : 0.0f;
    const VoiceId id = next_++;
    // A null or zero-length clip is recorded and given an id but no voice. A looping voice of
    // length 0 would also keep advance() in its inner loop for ever.
    if (length > 0) {
        voices_[id] = Voice{length, length, loop};
    }
    return id;
}

// Volume does not affect the countdown, and played_ keeps the one given to play().
void HeadlessAudio::setVolume(VoiceId, float) {}

void HeadlessAudio::stop(VoiceId voice) {
    voices_.erase(voice);
}

bool HeadlessAudio::isPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

void HeadlessAudio::advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.remaining -= seconds;
        if (v.remaining <= 0 && v.loop) {
            // Whole lengths are added so that overshoot carries into the next round: a 2-second
            // loop with 0.5 left, advanced by 5, goes to -4.5 and then up to 1.5.
            while (v.remaining <= 0) {
                v.remaining += v.length;
            }
        }
        // Erasing invalidates the current iterator, so the loop goes on from the one erase()
        // returns.
        it = v.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
}

} // namespace radarline
