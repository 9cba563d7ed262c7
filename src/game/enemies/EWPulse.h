#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/FirstPart.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/battle/HeadingMemo.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

class Animator;
class TextLabel;
struct AudioClip;

// The radar-damaging pulse of the electronic-warfare aircraft: flies straight at the radar, unseen
// until the sweep touches it, and wears the player's three upgrades down when it gets through. It
// never loses the battle. Interceptors and player flares stop it as they stop missiles.
class EWPulse : public BehaviourOf<EWPulse> {
public:
    static constexpr float kWear = 0.04f;

    explicit EWPulse(GameState& state) : state_(&state) {}

    SceneObject* trailEnemyMissile = nullptr;
    SceneObject* pozicijaCentra = nullptr;
    std::shared_ptr<const AudioClip> impact3;
    TextLabel* NewPoints = nullptr;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collider& other) override;
    std::string_view typeName() const override { return "EWPulse"; }
    void fields(FieldWalk& visit) override;

    float bearing() const { return teta; }
    Vec2 course() const { return {pozX, pozY}; }

private:
    bool isTemplate() const;
    void strike();

    GameState* state_;
    float pozX = 0;
    float pozY = 0;
    float teta = 0;
    OwnNameCheck templateCheck_;
    FirstPart<Animator> animator_;
    HeadingMemo heading_;
};

} // namespace radarline
