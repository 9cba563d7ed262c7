#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

namespace radarline {

class Button;
class ButtonWord;

// The fire button: one interceptor towards the crosshair for one missile, then the rearm time, which the
// rearm upgrade shortens, before the next.
class Fire : public BehaviourOf<Fire> {
public:
    explicit Fire(GameState& state) : state_(&state) {}

    SceneObject* bulletPrefab = nullptr;
    SceneObject* firePosition = nullptr;
    SceneObject* PozicijaPreseka = nullptr;
    float bulletSpeed = 0;
    Button* btnFire = nullptr;
    // Says why a press launched nothing (AIM, REARMING, NO MISSILES); none: the press is silent.
    ButtonWord* word = nullptr;

    // Bound to the fire button's press. Launches nothing while the battle is paused.
    void press();
    void fixedUpdate() override;

    // How far the rearm time has run, 0 just after a launch to 1 when ready: the button's ring shows it.
    float rearmProgress() const;
    // The rearm time in seconds: 8.5 less the upgrade.
    double rearmSeconds() const;
    // Seconds until the next launch may go, 0 when ready.
    double rearmSecondsLeft() const;
    // Interceptors this launcher has sent this battle.
    int launches() const { return launches_; }

    std::string_view typeName() const override { return "Fire"; }
    void fields(FieldWalk& visit) override;

    // Heading in degrees from the launch point to the aim point: -90 to 270.
    static float headingTowards(float fromX, float fromY, float toX, float toY);

private:
    // False when nothing went: the sight sits on the launch point, or a part is missing.
    bool launch();

    GameState* state_;
    float teta = 0;
    float VremePucanja = 0;
    bool Pucanj = false;
    int launches_ = 0;
};

} // namespace radarline
