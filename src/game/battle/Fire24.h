#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class ButtonWord;

// The flare button: 1000 power buys a ring of 13 decoy flares around the launch point, with no wait.
class Fire24 : public BehaviourOf<Fire24> {
public:
    explicit Fire24(GameState& state) : state_(&state) {}

    static constexpr float kRingPrice = 1000;

    SceneObject* bulletPrefab = nullptr;
    SceneObject* firePosition = nullptr;
    SceneObject* PozicijaPreseka = nullptr;
    float bulletSpeed = 0;
    // Says what a ring costs when a press cannot pay for one; none: the press is silent.
    ButtonWord* word = nullptr;

    // Bound to the flare button's press and release; the release does nothing, and so does a press while
    // the battle is paused.
    void press();
    void release() {}

    std::string_view typeName() const override { return "Fire24"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    float teta = 0;
};

} // namespace radarline
