/*
 * Builds a collider for each kind of body in the battle, puts them together in pairs and compares
 * whether a contact is heard with a table of expected answers. The table lists pairs that must
 * stay apart as well as pairs that must meet, so a layer change that lets in too much fails just
 * like one that drops a needed contact.
 */
#include "game/battle/PhysicsLayers.h"

#include "engine/physics/PhysicsTestScene.h"

namespace radarline::test {
namespace {

namespace layers = physics_layers;

class BattlePhysicsLayers : public PhysicsSceneTest {};

// Two bodies on one spot: whether the battle's layers let them touch. Every rule of the battle reads
// only the pairs that meet here; the rest are never even tracked, which is what keeps a crowded sky
// cheap.
TEST_F(BattlePhysicsLayers, OnlyThePairsARuleReadsMeet) {
    // No layers are chosen for this one. It stands for the radar, which meets the sweep, missiles
    // and interceptors alike.
    const Collider plain = Collider::circle(5);
    // The flags decide who notices an enemy. An aircraft carries both, a missile only the homing
    // one and a flare only the zone one, so a seeker meets the missile but not the flare, and the
    // zone the reverse.
    const Collider aircraft = layers::enemy(plain, layers::kHomingTargets | layers::kZoneWatchers);
    const Collider missile = layers::enemy(plain, layers::kHomingTargets);
    const Collider enemyFlare = layers::enemy(plain, layers::kZoneWatchers);
    const Collider interceptor = layers::friendly(plain);
    // The first layer is the collider's own and the second is the one it looks for, which is why a
    // seeker passes over interceptors.
    const Collider seeker = trigger(layers::watching(plain, layers::kSeekers, layers::kHomingTargets));
    const Collider zone = trigger(layers::watching(plain, layers::kZone, layers::kZoneWatchers));
    const Collider groundReturn = layers::watching(plain, layers::kScenery, layers::kSweep);
    const Collider sweep = layers::sweep(plain);

    struct Case {
        const char* what;
        Collider first;
        Collider second;
        bool meet;
    };
    const Case cases[] = {
        {"aircraft and aircraft", aircraft, aircraft, false},
        {"aircraft and missile", aircraft, missile, false},
        {"missile and enemy flare", missile, enemyFlare, false},
        {"interceptor and interceptor", interceptor, interceptor, false},
        {"interceptor and aircraft", interceptor, aircraft, true},
        {"interceptor and enemy flare", interceptor, enemyFlare, true},
        {"seeker and missile", seeker, missile, true},
        {"seeker and enemy flare", seeker, enemyFlare, false},
        {"seeker and interceptor", seeker, interceptor, false},
        {"zone and aircraft", zone, aircraft, true},
        {"zone and enemy flare", zone, enemyFlare, true},
        {"zone and missile", zone, missile, false},
        {"sweep and aircraft", sweep, aircraft, true},
        {"sweep and player's flare", sweep, interceptor, true},
        {"sweep and ground return", sweep, groundReturn, true},
        {"sweep and sweep", sweep, sweep, false},
        {"sweep and radar", sweep, plain, true},
        {"aircraft and ground return", aircraft, groundReturn, false},
        {"radar and missile", plain, missile, true},
        {"radar and interceptor", plain, interceptor, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene& scene = emptyScene();
        thing(scene, "A", {0, 0}, c.first);
        // Two circles of radius 5 with centres 2 apart overlap, so when no contact is heard the
        // layers are the cause, not the distance.
        thing(scene, "B", {2, 0}, c.second);
        EXPECT_EQ(!heardOver().empty(), c.meet);
    }
}

} // namespace
} // namespace radarline::test
