#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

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

    void start() override;
    void update() override;

    std::string_view typeName() const override { return "Muzika"; }
    void visitFields(FieldVisitor& visit) const override;

private:
    GameState* state_;
};

} // namespace radarline
