/*
 * Gives the shared AircraftMove flight its settings for this kind, drifting with shot turns of 5
 * to 10, and reports the picture and disturbance objects it adds.
 */
#include "game/enemies/EWMove.h"

namespace radarline {

namespace {

const AircraftRules kRules{
    .copyName = "EWMove(Clone)", .turning = AircraftTurning::Drift, .shotTurnMin = 5, .shotTurnMax = 10};

} // namespace

EWMove::EWMove(GameState& state) : AircraftOf<EWMove>(state, kRules) {}

void EWMove::visitReferences(ReferenceVisitor& visit) {
    // The base reports its own references first; the two added here must follow, since the base
    // does not know them.
    AircraftMove::visitReferences(visit);
    visit.all(imgEWMove, particlesSmetnje);
}

void EWMove::visitFields(FieldVisitor& visit) const {
    visit("imgEWMove", imgEWMove);
    visit("trailEnemy", trailEnemy);
    visitSharedReferences(visit);
    visit("particlesSmetnje", particlesSmetnje);
    visitCourse(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
}

} // namespace radarline
