#pragma once

#include "engine/platform/AudioOutput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace radarline::synth {

// Small deterministic generators for the game's own sounds: everything it plays is made here in code,
// the same samples on every run and platform.

constexpr int kSampleRate = 22050;

enum class Waveform { Sine, Square, Saw, Triangle };

// Attack, decay and release in seconds; sustain as a fraction of the peak. The release happens inside
// the sound's length, so a clip ends in silence and loops without a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// A tone that glides from `startHz` to `endHz` over its length (equal for a steady tone).
struct ToneSpec {
    Waveform wave = Waveform::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.2f;
    // Peak, 0 to 1 of full scale.
    float amplitude = 0.5f;
    Envelope envelope;
};

AudioClip tone(std::string name, const ToneSpec& spec, int sampleRate = kSampleRate);

// A short radar blip: a sine ping that dies away quickly.
AudioClip blip(std::string name, float hz = 1200, float seconds = 0.08f, float amplitude = 0.4f,
               int sampleRate = kSampleRate);

// An explosion or hiss: noise that darkens and dies away over `seconds`. The same seed gives the same
// samples.
struct NoiseSpec {
    float seconds = 0.6f;
    float amplitude = 0.8f;
    // Brightness at the start and the end, 0 (dull rumble) to 1 (white hiss).
    float startBrightness = 0.9f;
    float endBrightness = 0.05f;
    float attack = 0.003f;
    std::uint64_t seed = 1;
};

AudioClip noiseBurst(std::string name, const NoiseSpec& spec, int sampleRate = kSampleRate);

// A note of a sequence: a MIDI key (60 = middle C; negative for a rest), its length in beats and how hard
// it is played (0 to 1).
struct Note {
    int key = 60;
    float beats = 1;
    float velocity = 1;
};

// One voice of a sequence: its notes one after another, each with the envelope, mixed at `amplitude`.
struct Track {
    Waveform wave = Waveform::Square;
    std::vector<Note> notes;
    float amplitude = 0.25f;
    Envelope envelope;
};

// Renders the tracks together at `beatsPerMinute`. The clip is exactly as long as the longest track,
// so it loops in time as a music bar.
AudioClip sequence(std::string name, const std::vector<Track>& tracks, float beatsPerMinute,
                   int sampleRate = kSampleRate);

float keyToHz(int key);

// How many samples tone(), noiseBurst() and sequence() make of these, worked out without making them,
// and a clip of that many samples of silence (kept as a count, with no samples): a stand-in exactly as
// long as the sound it stands for.
std::size_t toneLength(const ToneSpec& spec, int sampleRate = kSampleRate);
std::size_t noiseLength(const NoiseSpec& spec, int sampleRate = kSampleRate);
std::size_t sequenceLength(const std::vector<Track>& tracks, float beatsPerMinute,
                           int sampleRate = kSampleRate);
AudioClip silence(std::string name, std::size_t length, int sampleRate = kSampleRate);

} // namespace radarline::synth
