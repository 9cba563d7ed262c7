/*
 * Runs a crowded battle for 2999 steps and checks that the original templates stay where they were
 * built. The real battle scene is used with very short pauses, and six jumping interceptors are
 * added to cause contacts throughout the area. Template positions are noted before the first step
 * and compared at the end, while the hit and object counts prove that the day was busy.
 */
#include "support/TestEngine.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "game/GameContext.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/TagNames.h"
#include "game/scenes/BattleScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace radarline {
namespace {

// An interceptor that combs the battle area row by row, so that every kind of contact comes up.
class Comb : public BehaviourOf<Comb> {
public:
    // Public so that the scene can start each comb at a different point of the pattern.
    int step = 0;
    void fixedUpdate() override {
        ++step;
        // Each step jumps 37 across and 53 up, wrapping round within x -620 to 319 and y -400 to
        // 549. Step 1 gives (-583, -347).
        const float x = -620 + static_cast<float>((step * 37) % 940);
        const float y = -400 + static_cast<float>((step * 53) % 950);
        transform().setPosition({x, y, 0});
    }
};

// A busy day: spawns every step or two, firing every second or two. Whatever reaches whatever, no
// template is scored, moved or destroyed.
TEST(StressDay, NoTemplateIsEverReached) {
    // Declared before the engine, so it outlives the scene built on it.
    GameContext game;
    game.state.Level = 50;
    game.state.trajanjePauzeMin = 0;
    game.state.trajanjePauzeMax = 1;
    game.state.VremePucanjaMin = 1;
    game.state.VremePucanjaMax = 2;
    game.state.BrzinaMin = 1;
    game.state.BrzinaMax = 2;
    testing::TestEngine t;
    t.engine.registerScene(scene_names::kBattle, [&](Scene& scene) {
        buildBattleScene(scene, game);
        for (int i = 0; i < 6; ++i) {
            SceneObject& bullet = scene.create("comb");
            bullet.setTag(tag_names::kInterceptor);
            bullet.add<Collider>(Collider::circle(12));
            // Starting 1000 steps apart spreads the combs out: in its first step the second one
            // goes to (-243, 403).
            bullet.add<Comb>().step = i * 1000;
        }
        // So that a missile through does not end the day early.
        scene.find(object_names::kRadar)->get<Collider>()->enabled = false;
    });
    t.engine.registerScene(scene_names::kTable, [](Scene&) {});
    t.engine.loadSceneNow(scene_names::kBattle);
    const char* templates[] = {"FighterMove",
                               "BomberMove",
                               "EWMove",
                               "AssaultMove",
                               "InvisibleMove",
                               "EW",
                               object_names::kEnemyMissile,
                               object_names::kJammingPulse,
                               object_names::kEnemyFlare};
    std::vector<Vec3> placed;
    for (const char* name : templates) {
        placed.push_back(t.scene().find(name)->transform().position());
    }
    int most = 0;
    for (int i = 0; i < 2999; ++i) {
        t.step();
        most = std::max(most, static_cast<int>(t.scene().objects().size()));
    }
    ASSERT_EQ(t.scene().name(), scene_names::kBattle);
    for (std::size_t i = 0; i < std::size(templates); ++i) {
        const SceneObject* object = t.scene().find(templates[i]);
        // A destroyed template would no longer be found, and the next line needs the object.
        ASSERT_NE(object, nullptr) << templates[i];
        EXPECT_EQ(object->transform().position(), placed[i]) << templates[i];
    }
    // Without real contacts and a full scene, unmoved templates would prove nothing.
    EXPECT_GT(game.state.Hits, 20) << "the comb did meet aircraft";
    EXPECT_GT(most, 500) << "a busy day";
    EXPECT_TRUE(std::isfinite(game.state.Money));
}

} // namespace
} // namespace radarline
