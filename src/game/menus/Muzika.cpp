#include "game/menus/Muzika.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"

namespace radarline {

void Muzika::fields(FieldWalk& visit) {
    visit("A01", [this] { return music_->name(0); });
    visit("A02", [this] { return music_->name(1); });
    visit("A03", [this] { return music_->name(2); });
    visit("A04", [this] { return music_->name(3); });
}

void Muzika::start() {
    // Drawn now, in the frame the scene starts, whatever the piece costs to compose: the game's later
    // draws come out the same.
    drawn_ = static_cast<std::size_t>(engine().random().range(1, 5) - 1);
    startedInFrame_ = engine().clock().frameCount();
    waiting_ = true;
}

void Muzika::update() {
    SoundSource* source = gameObject().get<SoundSource>();
    if (source == nullptr) {
        return;
    }
    // The piece is composed and played in the scene's second frame, once the first is on the screen:
    // a piece takes longer to compose than a frame lasts, and the first picture does not wait for it.
    if (waiting_ && engine().clock().frameCount() > startedInFrame_) {
        waiting_ = false;
        source->clip = music_->piece(drawn_);
        // Nothing starts another piece when one ends, so the piece goes round for as long as the scene.
        source->loop = true;
        source->volume = state_->sldMusicVol;
        source->play();
    }
    source->setVolume(state_->sldMusicVol);
}

} // namespace radarline
