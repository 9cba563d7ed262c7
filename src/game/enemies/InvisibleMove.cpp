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

void InvisibleMove::visitFields(FieldVisitor& visit) const {
    visitSharedReferences(visit);
    visitCourse(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("skretanje", skretanje);
}

} // namespace radarline
