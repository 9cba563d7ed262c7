#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/FirstPart.h"
#include "engine/scene/OwnNameCheck.h"
#include "game/enemies/AircraftRules.h"
#include "game/enemies/KillTerms.h"
#include "game/state/GameState.h"

#include <memory>

namespace radarline {

class Animator;
class SoundSource;
class TextLabel;
struct AudioClip;

// What every enemy aircraft does: it enters from a random side towards the radar, flies on in the
// manner of its kind, fires its weapon on a schedule, shows on the radar when the sweep or the
// visibility zone touches it, and dies to an interceptor for points and money. The kinds differ in
// their rules (AircraftRules) and in a few hooks; each kind is a class of its own because the scene,
// the dumps and the copies name it.
class AircraftMove : public Behaviour {
public:
    // Speeds and sizes beyond these would put bodies far outside the physics' working range; the level
    // setting never comes near them, only a hand-set game state does.
    static constexpr float kMaxSpeed = 100;
    static constexpr float kMaxSize = 40;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collider& other) override;

    float speed() const { return Brzina; }
    float size() const { return Velicina; }
    int side() const { return Strana; }
    int offset() const { return Vissir; }
    float heading() const { return Ugao; }
    float headingSign() const { return PravacUgla; }
    Vec2 displacement() const { return {DodatakX, DodatakY}; }

protected:
    AircraftMove(GameState& state, const AircraftRules& rules) : state_(&state), rules_(&rules) {}
    AircraftMove(const AircraftMove&) = default;

    // The tag image, or the name panel; null for a kind that shows only as its blink.
    virtual SceneObject* tagImage() const { return nullptr; }
    // The disturbance particles of the electronic-warfare kinds.
    virtual SceneObject* disturbance() const { return nullptr; }
    // The growth with the tag image detached, so that it keeps its size.
    virtual void grow();
    // After the step's move, bounds and shot.
    virtual void afterStep(float /*clockAtStepStart*/) {}
    virtual void hitByInterceptor();
    // What the trail-and-tag reveal shows; every kind but the stealth one shows its trail.
    virtual bool hasTrail() const { return true; }

    void reveal();
    // A damaging hit shows the particles only; a kill also puts up the points label and the kill ring.
    enum class HitMark { ParticlesOnly, KillLabel };
    void showHitAt(Vec3 where, HitMark mark);
    void playExplosion();
    // The kill: particles and label at the aircraft, out of sight, paid, exploded, gone.
    void kill(int basePoints, KillTerms terms);
    int usualBasePoints() const;

    // For the kinds' lists of fields: the shared references from `impact` to `EnemyRocketRB`, and the
    // course fields from `PozX` to `vremePucanja`. Each kind lists `trailEnemy` where its dump shows it.
    void sharedFields(FieldWalk& visit);
    // The electronic-warfare aircraft that never turns keeps its heading as a whole number.
    void courseFields(FieldWalk& visit, bool wholeHeading = false);

    GameState& state() const { return *state_; }
    Animator* animator() const;

    float PozX = 0;
    float PozY = 0;
    float DodatakX = 0;
    float DodatakY = 0;
    int Strana = 0;
    float Ugao = 0;
    int Vissir = 0;
    float Brzina = 0;
    float Velicina = 0;
    float vreme = 0;
    float vremePucanja = 0;
    float PravacUgla = 1;
    float PravacSkretanja = 1;
    bool skretanje = false;

private:
    bool isCopy() const;
    void placeAtEntry();
    void turn(float minDegrees, float maxDegrees);
    void recomputeDisplacement();
    float coin();
    void endBlink();

    GameState* state_;
    const AircraftRules* rules_;
    FirstPart<Animator> animator_;
    // Copies fly; the template, under the kind's own name, stands in the yard.
    OwnNameCheck copyCheck_;

public:
    // The parts an aircraft is wired to, read when it shows, fires or dies: after everything its every
    // step reads, so that a step of a crowd of aircraft reads two lines of each.
    SceneObject* trailEnemy = nullptr;
    std::shared_ptr<const AudioClip> impact;
    SoundSource* audioSourceExplosion = nullptr;
    TextLabel* NewPoints = nullptr;
    SceneObject* pozicijaCentra = nullptr;
    SceneObject* EnemyRocketRB = nullptr;
};

// Gives an aircraft kind its clone() from its copy constructor.
template <typename Derived> using AircraftOf = ComponentOf<Derived, AircraftMove>;

} // namespace radarline
