#include "game/enemies/EW.h"

#include "game/enemies/AircraftScoring.h"

namespace radarline {

namespace {

const AircraftRules kRules{.copyName = "EW(Clone)",
                           .offsetFrom = -350,
                           .offsetTo = 349,
                           .entryDistance = 420,
                           .angleFrom = 15,
                           .angleTo = 74,
                           .turning = AircraftTurning::None,
                           .shotTurnMin = 0,
                           .shotTurnMax = 0,
                           .area = {-580, 280, -350, 510},
                           .wholeSecondInterval = true,
                           .zoneReveals = false};

} // namespace

EW::EW(GameState& state) : AircraftOf<EW>(state, kRules) {
    // Everything starts at zero here, the heading signs included; this kind never reads them.
    PravacUgla = 0;
    PravacSkretanja = 0;
}

void EW::grow() {
    // The name panel grows with the aircraft and is then set to a fixed size of its own.
    transform().setLocalScale(transform().localScale() + Vec3{Velicina, Velicina, Velicina});
    if (canvasName != nullptr) {
        canvasName->transform().setLocalScale({0.7f, 0.7f, 0.7f});
    }
}

void EW::hitByInterceptor() {
    const int base = aircraft_scoring::basePoints(100, Brzina, Velicina);
    kill(base, {.fallbackToBase = false, .countsHit = false, .paysLevelMoney = false});
}

void EW::fields(FieldWalk& visit) {
    visit("canvasName", canvasName);
    visit("trailEnemy", trailEnemy);
    sharedFields(visit);
    visit("particlesSmetnje", particlesSmetnje);
    courseFields(visit, true);
}

} // namespace radarline
