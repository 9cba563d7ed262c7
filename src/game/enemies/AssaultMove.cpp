/*
 * Runs a flare timer on top of the movement inherited from AircraftOf: start notes the clock,
 * afterStep compares against it, and dropRing copies the flare template at the aircraft's
 * position.
 */
#include "game/enemies/AssaultMove.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Mamac.h"

namespace radarline {

namespace {

const AircraftRules kRules{.copyName = "AssaultMove(Clone)"};

} // namespace

AssaultMove::AssaultMove(GameState& state) : AircraftOf<AssaultMove>(state, kRules) {}

void AssaultMove::start() {
    AircraftMove::start();
    // Counting from here makes the first ring wait a full interval.
    vremeMamaca = static_cast<float>(engine().clock().time());
}

void AssaultMove::afterStep(float clockAtStepStart) {
    if (clockAtStepStart - vremeMamaca >= kRingInterval) {
        // Restarted from the present time, not from the moment the ring was due, so a late step
        // delays later rings and never bunches them.
        vremeMamaca = static_cast<float>(engine().clock().time());
        dropRing();
    }
}

void AssaultMove::dropRing() {
    if (MamacRB == nullptr) {
        return;
    }
    // Seven, from 0 to 360 degrees: the first and the last fly the same way.
    for (int i = 0; i < kFlaresPerRing; ++i) {
        SceneObject& flare = scene().instantiate(*MamacRB, transform().position(), transform().rotation());
        if (auto* rule = flare.get<Mamac>()) {
            // Gives headings 0, 60, 120 and so on up to 360.
            rule->ugao = static_cast<float>(60 * i);
        }
    }
}

void AssaultMove::fields(FieldWalk& visit) {
    visit("imgFighterMove", imgFighterMove);
    visit("trailEnemy", trailEnemy);
    sharedFields(visit);
    visit("MamacRB", MamacRB);
    courseFields(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("skretanje", skretanje);
    visit("vremeMamaca", vremeMamaca);
}

} // namespace radarline
