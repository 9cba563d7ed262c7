#pragma once

#include "engine/platform/AudioOutput.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace radarline {

// The game's four pieces of music as one run keeps them: each is composed the first time something
// plays it and kept for the rest of the run, so a scene costs at most the piece it plays, and a piece
// heard twice is composed once. The names are known without composing anything, for the dumps.
class MusicLibrary {
public:
    static constexpr std::size_t kPieces = 4;
    using Clips = std::array<std::shared_ptr<const AudioClip>, kPieces>;

    // Piece `index` (0..3; anything past the end reads as the last), composed now if it is not yet.
    std::shared_ptr<const AudioClip> piece(std::size_t index);
    // Every piece, composing those not made yet.
    const Clips& all();
    std::string_view name(std::size_t index) const;
    bool isComposed(std::size_t index) const { return clips_[slot(index)] != nullptr; }

    // Pieces composed elsewhere (by another run of the same game) taken as they are; empty slots stay
    // to be composed here.
    void adopt(const Clips& clips);
    // For a run nobody hears (a headless run, a proof): every piece not composed yet becomes a second of
    // silence under its name, so that drawing and playing one costs nothing and the draws that follow
    // are the game's. A piece loops, so nothing of the game hangs on its length.
    void silenceUncomposed();

private:
    static std::size_t slot(std::size_t index) { return index < kPieces ? index : kPieces - 1; }

    Clips clips_;
};

} // namespace radarline
