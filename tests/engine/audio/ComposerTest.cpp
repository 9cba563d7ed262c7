/*
 * Runs a table of sound-making calls through two composers, one constructed with true and one with
 * false, and compares the resulting clips pair by pair. The second composer's clip must agree in
 * name, sample rate and length while holding no samples. The edge cases in the table check that
 * both ways of finding a length agree where rounding or empty input could part them.
 */
#include "engine/audio/Composer.h"

#include <gtest/gtest.h>

#include <functional>

namespace radarline {
namespace {

// Every generator, made by a composer that is heard or not. Lengths include the edge cases: nothing
// (0 or negative seconds, no beats, no tempo), a glide, a rest, and tracks of different lengths.
const std::vector<std::pair<const char*, std::function<AudioClip(const synth::Composer&)>>>& makers() {
    using synth::Waveform;
    // Built once, on the first call, because the test calls makers() again and again in its loop.
    // Add new cases at the end: the test picks entries 0, 3 and 6 by position.
    static const std::vector<std::pair<const char*, std::function<AudioClip(const synth::Composer&)>>> all{
        {"sine glide",
         [](const synth::Composer& c) {
             return c.tone("a", {Waveform::Sine, 90, 35, 0.5f, 0.5f, {}});
         }},
        {"square",
         [](const synth::Composer& c) {
             return c.tone("b", {Waveform::Square, 660, 660, 0.12f, 0.2f, {}});
         }},
        {"odd length",
         [](const synth::Composer& c) {
             // At 44100 samples a second, for instance, 0.0333 s comes to 1468.53 samples, so both
             // composers have to round the same way.
             return c.tone("c", {Waveform::Saw, 1400, 180, 0.0333f, 1, {}});
         }},
        {"no seconds",
         [](const synth::Composer& c) {
             return c.tone("d", {Waveform::Triangle, 440, 440, 0, 1, {}});
         }},
        {"blip", [](const synth::Composer& c) { return c.blip("e", 2600, 0.02f, 0.12f); }},
        {"noise",
         [](const synth::Composer& c) {
             return c.noiseBurst("f", {0.9f, 0.8f, 0.8f, 0.02f, 0.002f, 11});
         }},
        {"noise, negative seconds",
         [](const synth::Composer& c) {
             return c.noiseBurst("g", {-1, 0.8f, 0.8f, 0.02f, 0.002f, 3});
         }},
        {"sequence",
         [](const synth::Composer& c) {
             return c.sequence("h",
                               {{Waveform::Triangle, {{33, 2, 1}, {-1, 0.5f, 1}}, 0.18f, {}},
                                {Waveform::Sine, {{45, 1.25f, 0.6f}}, 0.1f, {}}},
                               97);
         }},
        {"sequence, no tempo",
         [](const synth::Composer& c) {
             return c.sequence("i", {{Waveform::Sine, {{60, 1, 1}}, 1, {}}}, 0);
         }},
    };
    return all;
}

TEST(Composer, WhereNobodyHearsASoundItIsSilenceOfTheSameNameRateAndLength) {
    const synth::Composer heard(true);
    const synth::Composer unheard(false);
    for (std::size_t i = 0; i < makers().size(); ++i) {
        const auto& [what, make] = makers()[i];
        const AudioClip sound = make(heard);
        const AudioClip quiet = make(unheard);
        EXPECT_EQ(quiet.name, sound.name) << what;
        EXPECT_EQ(quiet.sampleRate, sound.sampleRate) << what;
        // The quiet clip has no samples to count, so its stated length is held against the number
        // the heard clip really made.
        EXPECT_EQ(quiet.length(), sound.samples.size()) << what;
        EXPECT_EQ(quiet.lengthSeconds(), sound.lengthSeconds()) << what;
        EXPECT_TRUE(quiet.samples.empty()) << what << ": silence keeps no samples";
    }
    // The cases are worth having: they make sound, or nothing at all.
    EXPECT_GT(makers()[0].second(heard).samples.size(), 10000u);
    // Entry 3 lasts 0 seconds and entry 6 is given -1; both must end as an empty clip.
    EXPECT_TRUE(makers()[3].second(heard).samples.empty());
    EXPECT_TRUE(makers()[6].second(heard).samples.empty());
}

} // namespace
} // namespace radarline
