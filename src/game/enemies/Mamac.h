#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/FirstPart.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/battle/HeadingMemo.h"

namespace radarline {

class Animator;

// An enemy decoy flare: drifts straight on at one unit a step for two seconds, a physical shield in
// the interceptors' way. It shows on the radar like an aircraft, through the sweep and the zone.
class Mamac : public BehaviourOf<Mamac> {
public:
    static constexpr float kLifeSeconds = 2;

    float ugao = 0;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collider& other) override;
    std::string_view typeName() const override { return "Mamac"; }
    void fields(FieldWalk& visit) override;

private:
    bool isTemplate() const;
    Animator* animator() const;

    float pozX = 0;
    float pozY = 0;
    float vreme = 0;
    FirstPart<Animator> animator_;
    OwnNameCheck templateCheck_;
    HeadingMemo heading_;
};

} // namespace radarline
