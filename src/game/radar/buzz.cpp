/*
 * Applies sldSFVol at start and on every update; an object without a SoundSource is left alone.
 */
#include "game/radar/buzz.h"

#include "engine/audio/SoundSource.h"

namespace radarline {

void buzz::follow() {
    if (auto* sound = gameObject().get<SoundSource>()) {
        sound->setVolume(state_->sldSFVol);
    }
}

} // namespace radarline
