#include "game/menus/Muzika.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace radarline {

namespace {

std::string_view clipName(const std::shared_ptr<const AudioClip>& clip, const std::string& name) {
    return clip ? std::string_view(clip->name) : std::string_view(name);
}

} // namespace

void Muzika::visitFields(FieldVisitor& visit) const {
    visit("A01", clipName(A01, names[0]));
    visit("A02", clipName(A02, names[1]));
    visit("A03", clipName(A03, names[2]));
    visit("A04", clipName(A04, names[3]));
}

void Muzika::start() {
    SoundSource* source = gameObject().get<SoundSource>();
    if (source == nullptr) {
        return;
    }
    std::shared_ptr<const AudioClip>* const pieces[] = {&A01, &A02, &A03, &A04};
    const int drawn = std::min(engine().random().range(1, 5), 4) - 1;
    std::shared_ptr<const AudioClip>& piece = *pieces[drawn];
    if (!piece && compose) {
        piece = compose(drawn);
    }
    source->clip = piece;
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
