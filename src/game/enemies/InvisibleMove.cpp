#include "game/enemies/InvisibleMove.h"

namespace radarline {

namespace {

const AircraftRules kRules{.copyName = "InvisibleMove(Clone)"};

} // namespace

InvisibleMove::InvisibleMove(GameState& state) : AircraftOf<InvisibleMove>(state, kRules) {}

void InvisibleMove::grow() {
    // Nothing on it keeps its size: the whole aircraft grows.
    transform().setLocalScale(transform().localScale() + Vec3{Velicina, Velicina, Velicina});
}

void InvisibleMove::fields(FieldWalk& visit) {
    sharedFields(visit);
    courseFields(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("skretanje", skretanje);
    // It shows no trail, yet a copy's trail reference is its own part, as every kind's is.
    visit.notDumped(trailEnemy);
}

} // namespace radarline
