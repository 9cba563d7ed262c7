#pragma once

#include "engine/audio/Synth.h"

#include <string>
#include <vector>

namespace radarline {

class AudioOutput;

namespace synth {

// Makes the synth's clips for where they will sound: the sound itself for an output that is heard, and
// for one nobody hears (a headless run, a proof) silence of the same name, rate and length, which costs
// nothing to make. Whatever waits on a sound then waits as long, and nothing is composed for no one.
class Composer {
public:
    explicit Composer(bool heard = true) : heard_(heard) {}
    explicit Composer(const AudioOutput& output);

    bool heard() const { return heard_; }

    AudioClip tone(std::string name, const ToneSpec& spec) const;
    AudioClip blip(std::string name, float hz, float seconds, float amplitude) const;
    AudioClip noiseBurst(std::string name, const NoiseSpec& spec) const;
    AudioClip sequence(std::string name, const std::vector<Track>& tracks, float beatsPerMinute) const;

private:
    bool heard_;
};

} // namespace synth
} // namespace radarline
