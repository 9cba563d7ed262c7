#include "game/menus/Muzika.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"

namespace radarline {

namespace {

std::string_view clipName(const std::shared_ptr<const AudioClip>& clip) {
    return clip ? std::string_view(clip->name) : std::string_view();
}

} // namespace

void Muzika::visitFields(FieldVisitor& visit) const {
    visit("A01", clipName(A01));
    visit("A02", clipName(A02));
    visit("A03", clipName(A03));
    visit("A04", clipName(A04));
}

void Muzika::start() {
    SoundSource* source = gameObject().get<SoundSource>();
    if (source == nullptr) {
        return;
    }
    switch (engine().random().range(1, 5)) {
    case 1:
        source->clip = A01;
        break;
    case 2:
        source->clip = A02;
        break;
    case 3:
        source->clip = A03;
        break;
    default:
        source->clip = A04;
        break;
    }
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
