#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

// The interceptor missile: flies the heading it was launched on, weaving from side to side, and turns
// towards an aircraft or an enemy missile inside its trigger area until it has spent its turn budget.
// It is gone when it hits an aircraft, an enemy missile or an enemy decoy flare, or leaves its area.
class CoallisionBullet : public BehaviourOf<CoallisionBullet> {
public:
    explicit CoallisionBullet(GameState& state) : state_(&state) {}

    // The signed sum of homing turns may not pass this in magnitude.
    static constexpr float kTurnBudget = 120;

    SceneObject* trailMyMissile = nullptr;
    SceneObject* pozicija = nullptr;
    std::shared_ptr<const AudioClip> launch;
    float ugao = 0;
    float maxUgaoSkretanja = 0;

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(Collider& other) override;
    void onCollisionEnter(Collider& other) override;

    std::string_view typeName() const override { return "CoallisionBullet"; }
    void fields(FieldWalk& visit) override;

private:
    bool isTemplate() const;

    GameState* state_;
    float pozX = 0;
    float pozY = 0;
    float ugaoSkretanje = 0;
    float Dodatak = 5;
    OwnNameCheck templateCheck_;
};

} // namespace radarline
