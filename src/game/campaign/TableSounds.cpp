#include "game/campaign/TableSounds.h"

namespace radarline::table_sounds {

std::shared_ptr<const AudioClip> click(const synth::Composer& composer) {
    synth::ToneSpec spec;
    spec.wave = synth::Waveform::Square;
    spec.startHz = 1400;
    spec.endHz = 700;
    spec.seconds = 0.035f;
    spec.amplitude = 0.3f;
    spec.envelope = {0.001f, 0.012f, 0.3f, 0.015f};
    return std::make_shared<const AudioClip>(composer.tone("impact3", spec));
}

std::shared_ptr<const AudioClip> tick(const synth::Composer& composer) {
    // Quiet and short enough to repeat many times a second without turning into a buzz.
    return std::make_shared<const AudioClip>(composer.blip("tick", 2600, 0.02f, 0.12f));
}

} // namespace radarline::table_sounds
