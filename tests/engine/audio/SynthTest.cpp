/*
 * Checks generated clips by measuring their samples: length, loudest value, sign changes and
 * silence at chosen places. Two helpers do the measuring over half-open index ranges, and loudness
 * bounds are amplitude times 32767, the top of a 16-bit sample. Tones, sweeps, noise, blips and
 * note sequences are covered in turn, and the last test feeds in lengths, levels and tempos that
 * make no sense.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace radarline {
namespace {

// Returns the largest magnitude in [from, to), with the end clamped to the sample count, so the
// defaults cover the whole clip and an empty clip gives 0. Working in int lets -32768 count as
// 32768, which is over the full-scale limit of 32767.
int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Counts neighbouring pairs inside [from, to) that lie on different sides of zero, with zero
// itself counted as positive. The end is not clamped, so callers must keep it within the samples.
int signChanges(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++changes;
        }
    }
    return changes;
}

TEST(Synth, ToneHasItsLengthPeakAndSilentEnds) {
    const synth::Waveform waves[] = {synth::Waveform::Sine, synth::Waveform::Square, synth::Waveform::Saw,
                                     synth::Waveform::Triangle};
    for (synth::Waveform wave : waves) {
        synth::ToneSpec spec;
        spec.wave = wave;
        spec.seconds = 0.5f;
        spec.amplitude = 0.5f;
        const AudioClip clip = synth::tone("beep", spec);
        EXPECT_EQ(clip.name, "beep");
        EXPECT_EQ(clip.sampleRate, synth::kSampleRate);
        EXPECT_NEAR(clip.lengthSeconds(), 0.5f, 1e-3f);
        const int peak = peakOf(clip.samples);
        // With amplitude 0.5 the ceiling is 16383 plus one for rounding, and the floor of 13106
        // shows that the envelope lets the tone get near its full level.
        EXPECT_LE(peak, static_cast<int>(0.5 * 32767) + 1);
        EXPECT_GE(peak, static_cast<int>(0.4 * 32767));
        // Starts from and fades back to silence, so it clicks neither on nor off.
        EXPECT_LT(std::abs(clip.samples.front()), 200);
        EXPECT_LT(std::abs(clip.samples.back()), 200);
    }
}

TEST(Synth, SweepRisesInPitch) {
    synth::ToneSpec spec;
    spec.startHz = 200;
    spec.endHz = 2000;
    spec.seconds = 1;
    const AudioClip clip = synth::tone("sweep", spec);
    // The windows are the second and the ninth tenth of the clip, each 0.1 s long and clear of its
    // very ends. At an average of 470 Hz the first holds 47 cycles, hence 94 sign changes; at 1730
    // Hz the other holds 173, hence 346.
    const std::size_t tenth = clip.samples.size() / 10;
    const int early = signChanges(clip.samples, tenth, 2 * tenth);
    const int late = signChanges(clip.samples, 8 * tenth, 9 * tenth);
    // A linear glide: about 470 Hz on average between 0.1 s and 0.2 s, 1730 Hz between 0.8 s and 0.9 s,
    // two sign changes a cycle.
    EXPECT_NEAR(early, 94, 6);
    EXPECT_NEAR(late, 346, 6);
}

TEST(Synth, NoiseBurstIsRepeatableBoundedAndDiesAway) {
    synth::NoiseSpec spec;
    spec.seconds = 0.8f;
    spec.amplitude = 0.9f;
    spec.seed = 11;
    const AudioClip first = synth::noiseBurst("explosion", spec);
    const AudioClip again = synth::noiseBurst("explosion", spec);
    // Only the seed changes, so a difference in the samples can come from nothing else.
    spec.seed = 12;
    const AudioClip other = synth::noiseBurst("explosion", spec);
    EXPECT_EQ(first.samples, again.samples);
    EXPECT_NE(first.samples, other.samples);
    EXPECT_NEAR(first.lengthSeconds(), 0.8f, 1e-3f);

    const std::size_t n = first.samples.size();
    const int start = peakOf(first.samples, 0, n / 10);
    // The last tenth must peak below a tenth of what the first one does, which a burst of constant
    // loudness would fail.
    const int end = peakOf(first.samples, 9 * n / 10, n);
    EXPECT_LE(peakOf(first.samples), static_cast<int>(0.9 * 32767) + 1);
    EXPECT_GT(start, 8000);
    EXPECT_LT(end, start / 10);
    EXPECT_LT(std::abs(first.samples.back()), 50);
}

TEST(Synth, BlipIsShortAndQuiet) {
    const AudioClip clip = synth::blip("ping", 1200, 0.08f, 0.4f);
    EXPECT_NEAR(clip.lengthSeconds(), 0.08f, 1e-3f);
    EXPECT_LE(peakOf(clip.samples), static_cast<int>(0.4 * 32767) + 1);
    EXPECT_GT(peakOf(clip.samples), 3000);
}

TEST(Synth, SequenceLastsItsBeatsAndRestsAreSilent) {
    synth::Track bass;
    bass.wave = synth::Waveform::Square;
    bass.amplitude = 0.8f;
    // Each note is a key and a length in beats, and a negative key is a rest. The bass fills four
    // beats and the lead only one, so the longer track sets the clip's length.
    bass.notes = {{45, 1}, {-1, 1}, {45, 1}, {52, 1}};
    synth::Track lead;
    lead.wave = synth::Waveform::Saw;
    lead.amplitude = 0.8f;
    lead.notes = {{69, 0.5f}, {72, 0.5f}};
    const AudioClip bar = synth::sequence("music", {bass, lead}, 120);

    // Four beats at 120 per minute: two seconds, the longest track.
    EXPECT_NEAR(bar.lengthSeconds(), 2.0f, 1e-3f);
    // One beat is a quarter of the clip, or 0.5 s. The check on the rest skips a tenth of a beat
    // at either side, so the edges of the neighbouring notes do not count.
    const std::size_t beat = bar.samples.size() / 4;
    // The rest on the second beat: the lead has ended by then, so nothing sounds.
    EXPECT_LT(peakOf(bar.samples, beat + beat / 10, 2 * beat - beat / 10), 50);
    EXPECT_GT(peakOf(bar.samples, 0, beat), 10000);
    // Two loud tracks together still stay inside full scale.
    EXPECT_LE(peakOf(bar.samples), 32767);
    EXPECT_LT(std::abs(bar.samples.back()), 200);
    // Key 69 is 440 Hz, and twelve keys lower is an octave down, half the frequency.
    EXPECT_NEAR(synth::keyToHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(synth::keyToHz(57), 220.0f, 1e-3f);
}

TEST(Synth, NonsenseInputGivesEmptyOrBoundedClips) {
    synth::ToneSpec spec;
    spec.seconds = -1;
    EXPECT_TRUE(synth::tone("none", spec).samples.empty());
    // NaN compares false with everything, so a plain test for a length of zero or less would let
    // it through.
    spec.seconds = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(synth::tone("none", spec).samples.empty());
    spec.seconds = 0.1f;
    spec.amplitude = 50;
    spec.startHz = spec.endHz = 1e9f;
    EXPECT_LE(peakOf(synth::tone("loud", spec).samples), 32767);
    EXPECT_TRUE(synth::sequence("empty", {}, 120).samples.empty());
    // A tempo of zero gives a beat no finite length, yet a track without notes must still yield an
    // empty clip.
    EXPECT_TRUE(synth::sequence("still", {synth::Track{}}, 0).samples.empty());
}

} // namespace
} // namespace radarline
