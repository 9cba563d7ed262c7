#include "game/enemies/BomberMove.h"

#include "game/enemies/AircraftScoring.h"

namespace radarline {

namespace {

const AircraftRules kRules{
    .copyName = "BomberMove(Clone)", .turning = AircraftTurning::Drift, .shotTurnMin = 5, .shotTurnMax = 10};

} // namespace

BomberMove::BomberMove(GameState& state) : AircraftOf<BomberMove>(state, kRules) {}

void BomberMove::hitByInterceptor() {
    const int before = brojPogodaka;
    ++brojPogodaka;
    if (before == 0) {
        // Damaged, not down: the player sees and hears the hit, and the bomber limps on at half speed.
        showHitAt(transform().position(), HitMark::ParticlesOnly);
        playExplosion();
        Brzina = Brzina / 2;
        if (imgDamage != nullptr) {
            imgDamage->setActive(true);
        }
    }
    if (brojPogodaka >= 2) {
        // Paid on the halved speed, doubled, so a bomber is worth about what a fighter of its draw is.
        kill(aircraft_scoring::twice(usualBasePoints()), kBattleKill);
    }
}

void BomberMove::fields(FieldWalk& visit) {
    visit("imgBomberMove", imgBomberMove);
    visit("imgDamage", imgDamage);
    visit("trailEnemy", trailEnemy);
    sharedFields(visit);
    courseFields(visit);
    visit("PravacUgla", PravacUgla);
    visit("PravacSkretanja", PravacSkretanja);
    visit("brojPogodaka", brojPogodaka);
}

} // namespace radarline
