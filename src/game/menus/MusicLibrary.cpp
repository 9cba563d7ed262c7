/*
 * Fills the clip slots on demand: piece composes into an empty slot, while adopt and
 * silenceUncomposed fill slots beforehand so that piece finds nothing to compose.
 */
#include "game/menus/MusicLibrary.h"

#include "game/menus/GameMusic.h"

namespace radarline {

std::shared_ptr<const AudioClip> MusicLibrary::piece(std::size_t index) {
    // A reference, so the composed clip stays in its slot; index 7 reads slot 3.
    std::shared_ptr<const AudioClip>& clip = clips_[slot(index)];
    if (!clip) {
        clip = composeGamePiece(slot(index));
    }
    return clip;
}

const MusicLibrary::Clips& MusicLibrary::all() {
    for (std::size_t i = 0; i < kPieces; ++i) {
        piece(i);
    }
    return clips_;
}

std::string_view MusicLibrary::name(std::size_t index) const {
    return gameMusicName(slot(index));
}

void MusicLibrary::adopt(const Clips& clips) {
    for (std::size_t i = 0; i < kPieces; ++i) {
        // An empty slot must not wipe a piece already held here.
        if (clips[i]) {
            clips_[i] = clips[i];
        }
    }
}

void MusicLibrary::silenceUncomposed() {
    for (std::size_t i = 0; i < kPieces; ++i) {
        if (!clips_[i]) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = name(i);
            // As many samples as the rate counts in one second.
            clip->silentLength = static_cast<std::size_t>(clip->sampleRate);
            clips_[i] = std::move(clip);
        }
    }
}

} // namespace radarline
