/*
 * Supplies what is the fighter's own to the shared aircraft code: rules that set just the copy's
 * name, and a field list wrapped around the shared ones.
 */
#include "game/enemies/FighterMove.h"

namespace radarline {

namespace {

const AircraftRules kRules{.copyName = "FighterMove(Clone)"};

} // namespace

FighterMove::FighterMove(GameState& state) : AircraftOf<FighterMove>(state, kRules) {}

void FighterMove::fields(FieldWalk& visit) {
    visit("imgFighterMove", imgFighterMove);
    visit("trailEnemy", trailEnemy);
    sharedFields(visit);
    courseFields(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("skretanje", skretanje);
}

} // namespace radarline
