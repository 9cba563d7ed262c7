#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "game/campaign/UpgradeKinds.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// One item of the shop, behind its plus and minus keys: a step of an upgrade or ten missiles, bought or
// sold back by the item's rule. Every press clicks, also a refused one, so the player hears that the
// button took the touch.
class UpgradeButton : public BehaviourOf<UpgradeButton> {
public:
    UpgradeButton(GameState& state, const UpgradeKind& kind) : state_(&state), kind_(&kind) {}

    std::shared_ptr<const AudioClip> impact3;

    void plus();
    void minus();
    const UpgradeKind& kind() const { return *kind_; }
    std::string_view typeName() const override { return kind_->buttonName; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    const UpgradeKind* kind_;
};

} // namespace radarline
