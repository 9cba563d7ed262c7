#pragma once

#include "game/enemies/AircraftMove.h"

namespace radarline {

// The attack aircraft: flies as the fighter does and shields itself with a ring of seven decoy flares
// every 3.6 seconds.
class AssaultMove : public AircraftOf<AssaultMove> {
public:
    static constexpr float kRingInterval = 3.6f;
    static constexpr int kFlaresPerRing = 7;

    explicit AssaultMove(GameState& state);

    SceneObject* imgFighterMove = nullptr;
    SceneObject* MamacRB = nullptr;

    void start() override;
    std::string_view typeName() const override { return "AssaultMove"; }
    void fields(FieldWalk& visit) override;

protected:
    SceneObject* tagImage() const override { return imgFighterMove; }
    void afterStep(float clockAtStepStart) override;

private:
    void dropRing();

    float vremeMamaca = 0;
};

} // namespace radarline
