#pragma once

#include "engine/audio/Composer.h"
#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

// The battle's enemy sounds, made by the game's own synthesis once per battle scene.
struct EnemySounds {
    // An aircraft going down.
    std::shared_ptr<const AudioClip> explosion;
    // An enemy missile leaving its rail: a rising two-tone alarm over the rocket's hiss, the warning
    // that something is coming at the radar.
    std::shared_ptr<const AudioClip> missileLaunch;
    // A pulse being fired: a falling electronic warble.
    std::shared_ptr<const AudioClip> pulseLaunch;
    // The radar itself blowing up.
    std::shared_ptr<const AudioClip> defeat;

    static EnemySounds make(const synth::Composer& composer = synth::Composer());
};

} // namespace radarline
