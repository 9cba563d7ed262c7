/*
 * Hands Huk1 and the current music volume to the object's own SoundSource before playing it; with
 * no source, nothing happens.
 */
#include "game/radar/Huk.h"

#include "engine/audio/SoundSource.h"

namespace radarline {

void Huk::start() {
    if (auto* sound = gameObject().get<SoundSource>()) {
        sound->clip = Huk1;
        sound->setVolume(state_->sldMusicVol);
        sound->play();
    }
}

void Huk::fields(FieldWalk& visit) {
    visit("Huk1", [this] { return Huk1 ? std::string_view(Huk1->name) : std::string_view(); });
}

} // namespace radarline
