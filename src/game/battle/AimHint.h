#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class Fire;

// "DRAG TO AIM" on the trackball until the player's first launch: a new player learns the ball steers
// before the first shot, and the words go once they have shown they know. `done` outlives the battle
// (the run's game context holds it), so the hint does not come back in the next battle.
class AimHint : public BehaviourOf<AimHint> {
public:
    Fire* launcher = nullptr;
    SceneObject* words = nullptr;
    bool* done = nullptr;

    void start() override;
    void update() override;
    std::string_view typeName() const override { return "AimHint"; }
    void fields(FieldWalk& visit) override;

private:
    void show();
};

} // namespace radarline
