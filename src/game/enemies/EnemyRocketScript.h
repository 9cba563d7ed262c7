#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

class Button;
class ParticleEffect;
struct AudioClip;

// The enemy missile: weaves towards the player's radar, is stopped by an interceptor or a player
// decoy flare, and loses the battle if it gets through. The one that gets through counts two seconds
// of game time, out of sight, and then opens the after-action table.
class EnemyRocketScript : public BehaviourOf<EnemyRocketScript> {
public:
    static constexpr float kSecondsToTable = 2;

    explicit EnemyRocketScript(GameState& state) : state_(&state) {}

    SceneObject* trailEnemyMissile = nullptr;
    SceneObject* pozicijaCentra = nullptr;
    std::shared_ptr<const AudioClip> impact3;
    ParticleEffect* explosionFire = nullptr;
    // The battle's pause button; when the scene gives none, the button object named "btnPause".
    Button* btnPause = nullptr;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collider& other) override;
    std::string_view typeName() const override { return "EnemyRocketScript"; }
    void fields(FieldWalk& visit) override;

    float bearing() const { return teta; }
    Vec2 course() const { return {pozX, pozY}; }
    float secondsSinceDefeat() const { return Pauza; }

private:
    bool isTemplate() const;
    int speed() const;
    void stop();
    void defeat();

    GameState* state_;
    float pozX = 0;
    float pozY = 0;
    float teta = 0;
    float Pauza = 0;
    float ugaoSkretanje = 0;
    float Dodatak = 5;
    // This is the missile that struck: it stays out of sight and off its course, counting to the table.
    bool pogodioRadar = false;
    OwnNameCheck templateCheck_;
};

} // namespace radarline
