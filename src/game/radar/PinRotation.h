#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// The battle's radar sweep, turning clockwise by 2 degrees a step plus the radar upgrade. The speed is
// taken when the battle is set up: a change of the upgrade mid-battle shows in the next battle.
class PinRotation : public BehaviourOf<PinRotation> {
public:
    explicit PinRotation(const GameState& state) : pinRotationSpeed(2 + state.RadarUpdate) {}

    void fixedUpdate() override;
    float speed() const { return pinRotationSpeed; }

    std::string_view typeName() const override { return "PinRotation"; }
    void fields(FieldWalk& visit) override { visit("pinRotationSpeed", pinRotationSpeed); }

private:
    float pinRotationSpeed;
};

} // namespace radarline
