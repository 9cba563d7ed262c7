#pragma once

#include "engine/scene/Behaviour.h"
#include "game/menus/MusicLibrary.h"
#include "game/state/GameState.h"

#include <cstddef>
#include <cstdint>

namespace radarline {

// The music player: draws one of four pieces when its scene starts, plays it round and round on its
// own object's sound source, and follows the music volume at every frame. Its fields A01..A04 are the
// four pieces it draws from, shown by name; only the drawn one is ever composed.
class Muzika : public BehaviourOf<Muzika> {
public:
    Muzika(GameState& state, MusicLibrary& music) : state_(&state), music_(&music) {}

    void start() override;
    void update() override;

    std::string_view typeName() const override { return "Muzika"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    MusicLibrary* music_;
    std::size_t drawn_ = 0;
    std::uint64_t startedInFrame_ = 0;
    bool waiting_ = false;
};

} // namespace radarline
