#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

struct AudioClip;

// The battle's ambient hum: started once at the music volume of that moment.
class Huk : public BehaviourOf<Huk> {
public:
    explicit Huk(GameState& state) : state_(&state) {}

    std::shared_ptr<const AudioClip> Huk1;

    void start() override;
    std::string_view typeName() const override { return "Huk"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
};

} // namespace radarline
