#pragma once

#include "engine/scene/Behaviour.h"
#include "game/campaign/UpgradeKinds.h"
#include "game/state/GameState.h"

namespace radarline {

// The needle of one of the shop's gauges: at each fixed step it turns its object, in world space, to the
// angle of its item's game-state field on the dial. It has no fields of its own: the angle comes from the
// game state at every step.
class UpgradeNeedle : public BehaviourOf<UpgradeNeedle> {
public:
    UpgradeNeedle(GameState& state, const UpgradeKind& kind) : state_(&state), kind_(&kind) {}

    void fixedUpdate() override;
    std::string_view typeName() const override { return kind_->needleName; }

private:
    GameState* state_;
    const UpgradeKind* kind_;
};

} // namespace radarline
