/*
 * Adds the fighter's copy name and its tag image to the flight code it inherits, which does the
 * moving.
 */
#include "game/enemies/FighterMove.h"

namespace radarline {

namespace {

const AircraftRules kRules{.copyName = "FighterMove(Clone)"};

} // namespace

FighterMove::FighterMove(GameState& state) : AircraftOf<FighterMove>(state, kRules) {}

void FighterMove::visitReferences(ReferenceVisitor& visit) {
    // The base class visits its own references first; leaving this call out would drop them for
    // fighters.
    AircraftMove::visitReferences(visit);
    visit(imgFighterMove);
}

void FighterMove::visitFields(FieldVisitor& visit) const {
    visit("imgFighterMove", imgFighterMove);
    visit("trailEnemy", trailEnemy);
    visitSharedReferences(visit);
    visitCourse(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("skretanje", skretanje);
}

} // namespace radarline
