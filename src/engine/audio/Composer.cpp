/*
 * Picks the synth's generator or silence() by one flag, sizing the silence with the length
 * function the generator itself uses, so sample counts match.
 */
#include "engine/audio/Composer.h"

#include "engine/platform/AudioOutput.h"

namespace radarline::synth {

Composer::Composer(const AudioOutput& output) : heard_(output.heard()) {}

AudioClip Composer::tone(std::string name, const ToneSpec& spec) const {
    // Without synth:: the name would find this member and call it again.
    return heard_ ? synth::tone(std::move(name), spec) : silence(std::move(name), toneLength(spec));
}

AudioClip Composer::blip(std::string name, float hz, float seconds, float amplitude) const {
    if (heard_) {
        return synth::blip(std::move(name), hz, seconds, amplitude);
    }
    // A blip's length depends on its seconds alone, so other fields keep their defaults: 0.08 s
    // gives 1764 samples.
    ToneSpec spec;
    spec.seconds = seconds;
    return silence(std::move(name), toneLength(spec));
}

AudioClip Composer::noiseBurst(std::string name, const NoiseSpec& spec) const {
    return heard_ ? synth::noiseBurst(std::move(name), spec) : silence(std::move(name), noiseLength(spec));
}

AudioClip Composer::sequence(std::string name, const std::vector<Track>& tracks, float beatsPerMinute) const {
    // The longest track sets the length, rests included: four beats at 120 a minute give 44100
    // samples.
    return heard_ ? synth::sequence(std::move(name), tracks, beatsPerMinute)
                  : silence(std::move(name), sequenceLength(tracks, beatsPerMinute));
}

} // namespace radarline::synth
