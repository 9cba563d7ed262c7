#include "game/menus/Muzika.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"

namespace radarline {

void Muzika::visitFields(FieldVisitor& visit) const {
    visit("A01", music_->name(0));
    visit("A02", music_->name(1));
    visit("A03", music_->name(2));
    visit("A04", music_->name(3));
}

void Muzika::start() {
    SoundSource* source = gameObject().get<SoundSource>();
    if (source == nullptr) {
        return;
    }
    // 1..4, the piece's place among A01..A04.
    const int drawn = engine().random().range(1, 5);
    source->clip = music_->piece(static_cast<std::size_t>(drawn - 1));
    // Nothing starts another piece when one ends, so the piece goes round for as long as the scene.
    source->loop = true;
    source->volume = state_->sldMusicVol;
    source->play();
}

void Muzika::update() {
    if (SoundSource* source = gameObject().get<SoundSource>()) {
        source->setVolume(state_->sldMusicVol);
    }
}

} // namespace radarline
