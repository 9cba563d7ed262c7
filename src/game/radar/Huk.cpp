/*
 * Start gives the object's SoundSource its clip and volume before playing; without a source it
 * does nothing.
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

void Huk::visitFields(FieldVisitor& visit) const {
    visit.textField("Huk1", Huk1 ? std::string_view(Huk1->name) : std::string_view());
}

} // namespace radarline
