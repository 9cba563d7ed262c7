#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

// "RADAR DESTROYED" across the scope from the moment the radar is hit until the table comes, so that the
// last two seconds of a lost battle say what happened rather than leave the fireball to explain it.
class DefeatBanner : public BehaviourOf<DefeatBanner> {
public:
    explicit DefeatBanner(const GameState& state) : state_(&state) {}

    SceneObject* banner = nullptr;

    void start() override { show(); }
    void update() override { show(); }
    std::string_view typeName() const override { return "DefeatBanner"; }
    void fields(FieldWalk& visit) override { visit("banner", banner); }

private:
    void show();

    const GameState* state_;
};

} // namespace radarline
