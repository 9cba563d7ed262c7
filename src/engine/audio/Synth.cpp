#include "engine/audio/Synth.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace radarline::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Lengths and rates from callers are trusted only this far: ten minutes of sound, sane rates.
constexpr float kMaxSeconds = 600;

int safeRate(int sampleRate) {
    return std::clamp(sampleRate, 1000, 192000);
}

std::size_t sampleCount(float seconds, int sampleRate) {
    if (!(seconds > 0)) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::lround(std::min(seconds, kMaxSeconds) * static_cast<float>(sampleRate)));
}

// One cycle of the waveform at `phase` (0..1).
double waveAt(Waveform wave, double phase) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(kTwoPi * phase);
    case Waveform::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Saw:
        return 2.0 * phase - 1.0;
    case Waveform::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0;
}

// An envelope fitted to a sound of `length` seconds: attack and decay are squeezed into the sound's
// first part and the release into its end when the sound is short. Worked out once a sound, as its
// level is asked for every sample.
struct FittedEnvelope {
    double attack;
    double decay;
    double sustain;
    double release;
    double length;

    FittedEnvelope(const Envelope& e, double soundLength)
        : attack(0), decay(0), sustain(std::clamp(static_cast<double>(e.sustain), 0.0, 1.0)),
          release(std::clamp(static_cast<double>(e.release), 0.0, soundLength * 0.5)), length(soundLength) {
        attack = std::clamp(static_cast<double>(e.attack), 0.0, length - release);
        decay = std::clamp(static_cast<double>(e.decay), 0.0, length - release - attack);
    }

    // The level at `t` seconds into the sound.
    double at(double t) const {
        double level = sustain;
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        }
        const double untilEnd = length - t;
        if (untilEnd < release) {
            // Falls from wherever it was, reaching 0 at the last sample.
            level *= std::max(untilEnd, 0.0) / release;
        }
        return level;
    }
};

std::int16_t toSample(double value) {
    const double clamped = std::clamp(value, -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

float unit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// The sample loop of addTone for one waveform, so that the choice of wave is made once a tone.
template <Waveform kWave>
void addWave(double* out, std::size_t end, std::size_t count, int rate, double startHz, double endHz,
             double amplitude, const FittedEnvelope& level) {
    const bool gliding = endHz != startHz;
    const double step = startHz / rate;
    double phase = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] += amplitude * level.at(t) * waveAt(kWave, phase);
        if (gliding) {
            // The frequency glides; integrating it keeps the waveform continuous.
            const double hz =
                startHz + (endHz - startHz) *
                              (count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0);
            phase += hz / rate;
        } else {
            phase += step;
        }
        // Below the Nyquist rate a step is under half a cycle, so the phase never passes 2.
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
}

// Adds one enveloped tone into `mix`, starting at `offset`.
void addTone(std::vector<double>& mix, std::size_t offset, std::size_t count, int rate, Waveform wave,
             double startHz, double endHz, double amplitude, const Envelope& envelope) {
    const double length = static_cast<double>(count) / rate;
    const FittedEnvelope level(envelope, length);
    const std::size_t end = offset < mix.size() ? std::min(count, mix.size() - offset) : 0;
    double* out = mix.data() + offset;
    switch (wave) {
    case Waveform::Sine:
        addWave<Waveform::Sine>(out, end, count, rate, startHz, endHz, amplitude, level);
        return;
    case Waveform::Square:
        addWave<Waveform::Square>(out, end, count, rate, startHz, endHz, amplitude, level);
        return;
    case Waveform::Saw:
        addWave<Waveform::Saw>(out, end, count, rate, startHz, endHz, amplitude, level);
        return;
    case Waveform::Triangle:
        addWave<Waveform::Triangle>(out, end, count, rate, startHz, endHz, amplitude, level);
        return;
    }
}

AudioClip fromMix(std::string name, int rate, const std::vector<double>& mix) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = rate;
    clip.samples.reserve(mix.size());
    for (double v : mix) {
        clip.samples.push_back(toSample(v));
    }
    return clip;
}

} // namespace

float keyToHz(int key) {
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

std::size_t toneLength(const ToneSpec& spec, int sampleRate) {
    return sampleCount(spec.seconds, safeRate(sampleRate));
}

std::size_t noiseLength(const NoiseSpec& spec, int sampleRate) {
    return sampleCount(spec.seconds, safeRate(sampleRate));
}

std::size_t sequenceLength(const std::vector<Track>& tracks, float beatsPerMinute, int sampleRate) {
    const double secondsPerBeat = beatsPerMinute > 0 ? 60.0 / beatsPerMinute : 0.0;
    double longest = 0;
    for (const Track& track : tracks) {
        double beats = 0;
        for (const Note& note : track.notes) {
            beats += std::max(0.0f, note.beats);
        }
        longest = std::max(longest, beats * secondsPerBeat);
    }
    return sampleCount(static_cast<float>(longest), safeRate(sampleRate));
}

AudioClip silence(std::string name, std::size_t length, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = safeRate(sampleRate);
    clip.silentLength = length;
    return clip;
}

AudioClip tone(std::string name, const ToneSpec& spec, int sampleRate) {
    const int rate = safeRate(sampleRate);
    const std::size_t count = toneLength(spec, rate);
    std::vector<double> mix(count, 0.0);
    // Below half the sample rate, or the tone folds back as noise.
    const double nyquist = rate * 0.5;
    addTone(mix, 0, count, rate, spec.wave, std::clamp(static_cast<double>(spec.startHz), 0.0, nyquist),
            std::clamp(static_cast<double>(spec.endHz), 0.0, nyquist), unit(spec.amplitude), spec.envelope);
    return fromMix(std::move(name), rate, mix);
}

AudioClip blip(std::string name, float hz, float seconds, float amplitude, int sampleRate) {
    ToneSpec spec;
    spec.wave = Waveform::Sine;
    spec.startHz = hz;
    spec.endHz = hz * 0.9f;
    spec.seconds = seconds;
    spec.amplitude = amplitude;
    spec.envelope = {0.002f, seconds * 0.3f, 0.3f, seconds * 0.5f};
    return tone(std::move(name), spec, sampleRate);
}

AudioClip noiseBurst(std::string name, const NoiseSpec& spec, int sampleRate) {
    const int rate = safeRate(sampleRate);
    const std::size_t count = noiseLength(spec, rate);
    Random random(spec.seed);
    std::vector<double> mix(count, 0.0);
    const double length = static_cast<double>(count) / rate;
    const double attack = std::clamp(static_cast<double>(spec.attack), 0.0, length);
    double filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 1.0;
        // A one-pole low-pass whose opening closes over the burst: a bang that turns into a rumble.
        const double brightness = std::clamp(
            spec.startBrightness + (spec.endBrightness - spec.startBrightness) * progress, 0.001, 1.0);
        filtered += brightness * (random.range(-1.0f, 1.0f) - filtered);
        const double rise = attack > 0 && t < attack ? t / attack : 1.0;
        // Dies away roughly exponentially and reaches silence at the end.
        const double fall = std::exp(-4.0 * progress) * (1.0 - progress);
        // Dull noise is quieter than white noise; lift it back so the burst keeps its weight.
        const double loudness = 1.0 / std::sqrt(brightness / (2.0 - brightness));
        mix[i] = unit(spec.amplitude) * rise * fall * std::clamp(filtered * loudness, -1.0, 1.0);
    }
    return fromMix(std::move(name), rate, mix);
}

AudioClip sequence(std::string name, const std::vector<Track>& tracks, float beatsPerMinute, int sampleRate) {
    const int rate = safeRate(sampleRate);
    const double secondsPerBeat = beatsPerMinute > 0 ? 60.0 / beatsPerMinute : 0.0;
    std::vector<double> mix(sequenceLength(tracks, beatsPerMinute, rate), 0.0);
    for (const Track& track : tracks) {
        double beat = 0;
        for (const Note& note : track.notes) {
            const double beats = std::max(0.0f, note.beats);
            const auto start = static_cast<std::size_t>(std::lround(beat * secondsPerBeat * rate));
            const auto end = static_cast<std::size_t>(std::lround((beat + beats) * secondsPerBeat * rate));
            beat += beats;
            if (note.key < 0 || end <= start) {
                continue;
            }
            const double hz = std::min(static_cast<double>(keyToHz(note.key)), rate * 0.5);
            addTone(mix, start, end - start, rate, track.wave, hz, hz,
                    unit(track.amplitude) * unit(note.velocity), track.envelope);
        }
    }
    // Tracks add up; keep the sum inside full scale instead of letting it clip harshly.
    double peak = 0;
    for (double v : mix) {
        peak = std::max(peak, std::fabs(v));
    }
    if (peak > 1.0) {
        for (double& v : mix) {
            v /= peak;
        }
    }
    return fromMix(std::move(name), rate, mix);
}

} // namespace radarline::synth
