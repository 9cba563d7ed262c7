#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace radarline {

// The music player: draws one of four pieces when its scene starts, plays it round and round on its
// own object's sound source, and follows the music volume at every frame.
class Muzika : public BehaviourOf<Muzika> {
public:
    explicit Muzika(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> A01;
    std::shared_ptr<const AudioClip> A02;
    std::shared_ptr<const AudioClip> A03;
    std::shared_ptr<const AudioClip> A04;
    // Makes piece 0..3 when it is drawn and was not handed over ready: a scene whose music never
    // plays then composes none, and the first frame on the screen does not wait for four pieces.
    std::function<std::shared_ptr<const AudioClip>(int piece)> compose;
    // The pieces' names, which the fields show while a piece is not made yet.
    std::array<std::string, 4> names;

    void start() override;
    void update() override;

    std::string_view typeName() const override { return "Muzika"; }
    void visitFields(FieldVisitor& visit) const override;

private:
    GameState* state_;
};

} // namespace radarline
