/*
 * Synthesises the four enemy sounds from noise bursts and tones. Each starts as one clip, has
 * further layers laid over it by mixed(), gets its final name and is then shared as a constant
 * clip, so its holders can pass it around without copying samples. With a composer that is not
 * heard, the same path yields clips that carry a length but no mixed samples.
 */
#include "game/enemies/EnemySounds.h"

#include "engine/audio/Composer.h"

#include <algorithm>

namespace radarline {

namespace {

// Mixes `b` into `a` starting `offsetSeconds` in; the result is as long as the longer of the two. Two
// silences mix to silence as long, with nothing to add.
AudioClip mixed(const synth::Composer& composer, AudioClip a, const AudioClip& b, float offsetSeconds) {
    // The offset is counted in samples at the rate of `a` and the fraction is dropped: 0.25
    // seconds at 1000 samples a second is 250. Samples of `b` are added one for one without
    // resampling, so both clips must have the same rate.
    const auto offset = static_cast<std::size_t>(offsetSeconds * static_cast<float>(a.sampleRate));
    if (!composer.heard()) {
        // Only the length is worked out for a silent mix, so that it still lasts as long as the
        // heard one would.
        a.silentLength = std::max(a.length(), offset + b.length());
        return a;
    }
    // Growing first, with zeros, keeps every index below in range, even where `b` starts after `a`
    // has ended. A `b` that ends inside `a` leaves the length as it was.
    a.samples.resize(std::max(a.samples.size(), offset + b.samples.size()), 0);
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        // The sum is made as an int so that it cannot wrap: 30000 and 10000 give 40000, which is
        // then held at 32767.
        const int sum = a.samples[offset + i] + b.samples[i];
        a.samples[offset + i] = static_cast<std::int16_t>(std::clamp(sum, -32767, 32767));
    }
    return a;
}

std::shared_ptr<const AudioClip> share(AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
}

} // namespace

EnemySounds EnemySounds::make(const synth::Composer& composer) {
    using synth::Waveform;
    EnemySounds sounds;

    AudioClip boom = composer.noiseBurst("explosion", {.seconds = 0.9f,
                                                       .amplitude = 0.8f,
                                                       .startBrightness = 0.8f,
                                                       .endBrightness = 0.02f,
                                                       .attack = 0.002f,
                                                       .seed = 11});
    // The thump lasts 0.5 seconds under a burst of 0.9, so it adds weight to the start without
    // making the sound longer.
    boom = mixed(composer, std::move(boom),
                 composer.tone("thump", {.wave = Waveform::Sine,
                                         .startHz = 90,
                                         .endHz = 35,
                                         .seconds = 0.5f,
                                         .amplitude = 0.5f,
                                         .envelope = {0.002f, 0.1f, 0.5f, 0.3f}}),
                 0);
    boom.name = "explosion";
    sounds.explosion = share(std::move(boom));

    AudioClip alarm = composer.tone("alarm-low", {.wave = Waveform::Square,
                                                  .startHz = 660,
                                                  .endHz = 660,
                                                  .seconds = 0.12f,
                                                  .amplitude = 0.18f,
                                                  .envelope = {0.004f, 0.02f, 0.8f, 0.02f}});
    // The high tone enters at 0.14, just after the 0.12 seconds of the low one, so the two are
    // heard in turn and not as a chord.
    alarm = mixed(composer, std::move(alarm),
                  composer.tone("alarm-high", {.wave = Waveform::Square,
                                               .startHz = 880,
                                               .endHz = 880,
                                               .seconds = 0.12f,
                                               .amplitude = 0.18f,
                                               .envelope = {0.004f, 0.02f, 0.8f, 0.02f}}),
                  0.14f);
    // The hiss starts at 0.05 and lasts 0.6 seconds, running under both tones and on past them to
    // about 0.65.
    alarm = mixed(composer, std::move(alarm),
                  composer.noiseBurst("hiss", {.seconds = 0.6f,
                                               .amplitude = 0.35f,
                                               .startBrightness = 1.0f,
                                               .endBrightness = 0.3f,
                                               .attack = 0.05f,
                                               .seed = 23}),
                  0.05f);
    // mixed() hands back its first clip, still named "alarm-low", so the finished sound is named
    // here. The missile script lists this name among its fields.
    alarm.name = "missile-launch";
    sounds.missileLaunch = share(std::move(alarm));

    AudioClip warble = composer.tone("pulse", {.wave = Waveform::Saw,
                                               .startHz = 1400,
                                               .endHz = 180,
                                               .seconds = 0.45f,
                                               .amplitude = 0.22f,
                                               .envelope = {0.005f, 0.1f, 0.6f, 0.15f}});
    // The second layer sweeps at half the frequencies of the first, an octave below it all the
    // way, and enters 0.03 seconds late.
    warble = mixed(composer, std::move(warble),
                   composer.tone("pulse-sub", {.wave = Waveform::Triangle,
                                               .startHz = 700,
                                               .endHz = 90,
                                               .seconds = 0.45f,
                                               .amplitude = 0.2f,
                                               .envelope = {0.005f, 0.1f, 0.6f, 0.15f}}),
                   0.03f);
    warble.name = "pulse-launch";
    sounds.pulseLaunch = share(std::move(warble));

    AudioClip blast = composer.noiseBurst("defeat", {.seconds = 2.2f,
                                                     .amplitude = 0.95f,
                                                     .startBrightness = 0.9f,
                                                     .endBrightness = 0.01f,
                                                     .attack = 0.002f,
                                                     .seed = 5});
    // The rumble's 1.8 seconds fit within the 2.2 of the noise, which therefore sets the length.
    blast = mixed(composer, std::move(blast),
                  composer.tone("defeat-rumble", {.wave = Waveform::Sine,
                                                  .startHz = 70,
                                                  .endHz = 25,
                                                  .seconds = 1.8f,
                                                  .amplitude = 0.6f,
                                                  .envelope = {0.002f, 0.3f, 0.5f, 1.0f}}),
                  0);
    blast.name = "defeat";
    sounds.defeat = share(std::move(blast));
    return sounds;
}

} // namespace radarline
