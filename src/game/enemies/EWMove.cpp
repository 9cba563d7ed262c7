/*
 * Supplies only the turning rules and the field list of this aircraft; movement and firing are
 * left to the base class, which receives kRules through the constructor.
 */
#include "game/enemies/EWMove.h"

namespace radarline {

namespace {

const AircraftRules kRules{
    .copyName = "EWMove(Clone)", .turning = AircraftTurning::Drift, .shotTurnMin = 5, .shotTurnMax = 10};

} // namespace

EWMove::EWMove(GameState& state) : AircraftOf<EWMove>(state, kRules) {}

void EWMove::fields(FieldWalk& visit) {
    visit("imgEWMove", imgEWMove);
    visit("trailEnemy", trailEnemy);
    sharedFields(visit);
    visit("particlesSmetnje", particlesSmetnje);
    courseFields(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
}

} // namespace radarline
