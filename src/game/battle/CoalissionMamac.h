#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The player's decoy flare: starts fast, curls to one side by a turn drawn at its start, slows down and
// is gone once its speed is spent (its 63rd step). It shields by being in the way: an enemy missile
// that runs into it is stopped, and the flare goes with it.
class CoalissionMamac : public BehaviourOf<CoalissionMamac> {
public:
    explicit CoalissionMamac(GameState& state) : state_(&state) {}

    SceneObject* trailMyMissile = nullptr;
    SceneObject* pozicija = nullptr;
    std::shared_ptr<const AudioClip> launch;
    float ugao = 0;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collider& other) override;

    std::string_view typeName() const override { return "CoalissionMamac"; }
    void fields(FieldWalk& visit) override;

private:
    GameState* state_;
    float pozX = 0;
    float pozY = 0;
    float BrzinaMamca = 5;
    float ugaoSkretanje = 0;
    float Dodatak = 0;
    OwnNameCheck templateCheck_;
};

} // namespace radarline
