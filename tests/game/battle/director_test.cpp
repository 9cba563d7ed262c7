/*
 * Drives the real battle scene step by step and checks what its director does: preparing the
 * state, filling the readouts, running the timer, spawning aircraft and showing the warning. Each
 * test changes the game state before the scene loads, advances a counted number of steps and then
 * reads the state, labels or live objects. Several checks stand on either side of a threshold, one
 * step before an event and on the step itself, so they depend on exact step counts. Copies of
 * aircraft are told from their templates by the clone suffix in the name.
 */
#include "support/TestEngine.h"

#include "engine/render/Camera.h"
#include "engine/scene/EngineNames.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/battle/New_Enemy.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/TagNames.h"
#include "game/names/WidgetNames.h"
#include "game/scenes/BattleScene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace radarline {
namespace {

// The real battle scene, driven one fixed step per frame. "Tabela" is an empty scene here.
struct Battle {
    // Must outlive the engine declared below it, since the registered scene builder passes it by
    // reference; members are destroyed in reverse order.
    GameContext game;
    testing::TestEngine t{[](Scene&) {}};
    std::vector<std::string> spawnedNames;

    // Loads the scene but takes no step, so a test's first step is also the battle's first, and
    // the screen can still be changed before it.
    explicit Battle(std::function<void(GameState&)> setUp = [](GameState&) {}) {
        // As on the first days, the aircraft hold their fire: these checks are about the director, not
        // about losing the battle.
        game.state.VremePucanjaMin = 100;
        game.state.VremePucanjaMax = 100;
        // Runs after the defaults above, so a test may override them, and before the load, so the
        // scene is built from the changed state.
        setUp(game.state);
        t.engine.registerScene(scene_names::kBattle, [this](Scene& scene) { buildBattleScene(scene, game); });
        t.engine.registerScene(scene_names::kTable, [](Scene&) {});
        t.engine.loadSceneNow(scene_names::kBattle);
    }
    Scene& scene() { return t.scene(); }
    // Looks the director up afresh at each call, so call it while the battle scene is loaded; the
    // table scene that replaces it is empty.
    New_Enemy& director() { return *scene().find(object_names::kBattleDirector)->get<New_Enemy>(); }
    std::string label(const char* name) { return scene().find(name)->get<TextLabel>()->text; }
    int count(const std::string& name) const {
        int n = 0;
        for (const SceneObject* o : t.engine.scene().objects()) {
            n += o->isLive() && o->name() == name ? 1 : 0;
        }
        return n;
    }
    // Sums the live copies of all five kinds. The suffix keeps the templates, which bear the plain
    // names, out of the count.
    int aircraftCopies() const {
        int n = 0;
        for (const char* kind : {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove"}) {
            n += count(std::string(kind) + engine_names::kCloneSuffix);
        }
        return n;
    }
};

// Equal bounds leave a single possible pause, which takes the chance out of the spawn times. The
// pause is counted in steps, not seconds.
void fixedPause(GameState& s, float pause) {
    s.trajanjePauzeMin = pause;
    s.trajanjePauzeMax = pause;
}

TEST(BattleDirector, StartPreparesTheBattle) {
    // GameOver and Missiles0 start out true, so finding them false afterwards proves that the
    // start of the battle clears them.
    Battle b([](GameState& s) {
        s.Level = 7;
        s.GameOver = true;
        s.Missiles0 = true;
        s.sldSFVol = 0.8f;
        s.sldMusicVol = 0.3f;
    });
    b.t.engine.screen() = Screen{2340, 1080};
    b.t.step();
    const GameState& s = b.game.state;
    EXPECT_EQ(s.KoefPoeni, 393.0f);
    EXPECT_FALSE(s.GameOver);
    EXPECT_FALSE(s.Missiles0);
    EXPECT_EQ(mainCamera(b.scene())->orthographicSize, 460.0f);
    EXPECT_EQ(b.t.engine.screen().orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(b.scene().find("sldSF")->get<Slider>()->value(), 0.8f);
    EXPECT_EQ(b.scene().find("sldMusic")->get<Slider>()->value(), 0.3f);
}

TEST(BattleDirector, HeadUpDisplayShowsTheCountersGrouped) {
    Battle b([](GameState& s) {
        s.Hits = 3;
        s.Miss = 1;
        s.Ammo = 57;
        s.Points = 1234567.5f;
        s.Money = 25000;
        s.Level = 12;
    });
    b.t.step();
    EXPECT_EQ(b.label("txtHits"), "3");
    EXPECT_EQ(b.label("txtMiss"), "1");
    EXPECT_EQ(b.label(widget_names::kMissilesLeftReadout), "57");
    // 1234567.5 is exact in a float, so the readout shows how it is rounded to a whole number as
    // well as how it is grouped.
    EXPECT_EQ(b.label("txtPoints"), "1,234,568");
    EXPECT_EQ(b.label(widget_names::kPowerReadout), "25,000");
    EXPECT_EQ(b.label("txtLevel"), "12");
    // One step of 0.02 seconds has been taken off the 60 at the start.
    EXPECT_EQ(b.label(widget_names::kTimeReadout), "59.98");
    // Three hits out of four shots counted: 3 / (3 + 1) * 100.
    EXPECT_EQ(b.game.state.Rate, 75.0f);
}

// With no hits and no misses the quotient would be 0 / 0, so this case needs a value of its own.
TEST(BattleDirector, RateIsAHundredBeforeAnyHitOrMiss) {
    Battle b;
    b.t.step();
    EXPECT_EQ(b.game.state.Rate, 100.0f);
}

TEST(BattleDirector, TimerRunsOutAtZeroAndAsksForTheTable) {
    Battle b;
    std::string timeAtLoad;
    std::optional<std::string> pending;
    // The time label has to be read inside the observer, while the load is pending and the battle
    // still exists; once step() returns, the table has replaced it. Testing !pending keeps the
    // first request.
    b.t.engine.setStepObserver([&] {
        if (b.t.engine.pendingLoad() && !pending) {
            pending = b.t.engine.pendingLoad();
            timeAtLoad = b.label(widget_names::kTimeReadout);
            EXPECT_EQ(b.director().vremeLeft(), 0.0f);
        }
    });
    // 2999 steps of 0.02 take 59.98 off the 60 seconds and leave 0.02; step 3000 reaches zero.
    for (int i = 0; i < 2999; ++i) {
        b.t.step();
    }
    EXPECT_EQ(b.scene().name(), scene_names::kBattle);
    EXPECT_FALSE(pending.has_value());
    EXPECT_EQ(b.label(widget_names::kTimeReadout), "0.02");
    b.t.step();
    EXPECT_EQ(pending, std::optional<std::string>(scene_names::kTable));
    EXPECT_EQ(timeAtLoad, "0.00");
    EXPECT_EQ(b.scene().name(), scene_names::kTable)
        << "the table replaces the battle at the end of that frame";
}

// With a pause of 400 the first copy comes on step 401 and the second on step 802, so the count
// starts again from nothing after each spawn.
TEST(BattleDirector, WholePauseSpawnsOnTheStepAfterIt) {
    Battle b([](GameState& s) { fixedPause(s, 400); });
    b.t.step(400);
    EXPECT_EQ(b.aircraftCopies(), 0);
    b.t.step();
    EXPECT_EQ(b.aircraftCopies(), 1);
    b.t.step(400);
    EXPECT_EQ(b.aircraftCopies(), 1);
    b.t.step();
    EXPECT_EQ(b.aircraftCopies(), 2);
}

// A pause of 37.4 has not passed after 37 steps but has after 38.
TEST(BattleDirector, FractionalPauseSpawnsOnTheFirstWholeStepAboveIt) {
    Battle b([](GameState& s) { fixedPause(s, 37.4f); });
    b.t.step(37);
    EXPECT_EQ(b.aircraftCopies(), 0);
    b.t.step();
    EXPECT_EQ(b.aircraftCopies(), 1);
}

TEST(BattleDirector, CopiesStandWhereTheirTemplateStands) {
    Battle b([](GameState& s) { fixedPause(s, 1); });
    // A pause of 1 spawns on step 2, so the copy is examined on the very step it appears.
    b.t.step(2);
    const SceneObject* copy = b.scene().find("FighterMove(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), b.scene().find("FighterMove")->transform().position());
    EXPECT_EQ(copy->tag(), tag_names::kEnemy);
}

struct LevelMix {
    int level;
    std::set<std::string> kinds;
};

class DirectorLevels : public ::testing::TestWithParam<LevelMix> {};

TEST_P(DirectorLevels, KindsJoinByLevel) {
    const LevelMix mix = GetParam();
    Battle b([&](GameState& s) {
        s.Level = mix.level;
        fixedPause(s, 2);
    });
    std::set<std::string> seen;
    std::map<std::string, int> counts;
    // Each copy is counted and cleared away as it comes, so 300 spawns never pile up on one spot.
    b.t.engine.setStepObserver([&] {
        for (SceneObject* o : b.scene().objects()) {
            const auto& name = o->name();
            if (o->isLive() && name.ends_with(engine_names::kCloneSuffix)) {
                // Seven is the length of "(Clone)"; what remains is the template's name, as the
                // expected sets list it. The number must change along with the suffix.
                seen.insert(name.substr(0, name.size() - 7));
                ++counts[name];
                b.scene().destroy(*o);
            }
        }
    });
    // A pause of 2 gives a spawn every third step, so 900 steps make 300 copies.
    b.t.step(900);
    // The sets must be equal: a kind that comes too early fails the test just as a missing one
    // does.
    EXPECT_EQ(seen, mix.kinds);
    if (mix.level == 2) {
        // Even shares: each near 150 of 300.
        EXPECT_NEAR(counts["FighterMove(Clone)"], 150, 40);
    }
}

// Levels 1 to 5 each add one kind to those before. Level 0 is the edge case and gets all five,
// like level 5.
INSTANTIATE_TEST_SUITE_P(
    Levels, DirectorLevels,
    ::testing::Values(LevelMix{1, {"FighterMove"}}, LevelMix{2, {"FighterMove", "BomberMove"}},
                      LevelMix{3, {"FighterMove", "BomberMove", "EWMove"}},
                      LevelMix{4, {"FighterMove", "BomberMove", "EWMove", "AssaultMove"}},
                      LevelMix{5, {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove"}},
                      LevelMix{0, {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove"}}));

TEST(BattleDirector, WarningShowsWhileAMissileOrPulseIsInFlight) {
    Battle b;
    b.t.step();
    SceneObject* warning = b.scene().find("imgWarning");
    EXPECT_EQ(warning, nullptr) << "hidden with nothing in flight";
    // Bare objects with the right names are enough to raise the warning; they need no behaviours,
    // so nothing moves or removes them during the test.
    SceneObject& missile = b.scene().create(object_names::kEnemyMissileCopy);
    SceneObject& pulse = b.scene().create(object_names::kJammingPulseCopy);
    b.t.step();
    // The pointer is fetched while the warning is shown and kept for the later checks, because
    // find returned null for it while it was hidden.
    warning = b.scene().find("imgWarning");
    ASSERT_NE(warning, nullptr);
    b.scene().destroy(missile);
    b.t.step();
    EXPECT_TRUE(warning->activeSelf()) << "the pulse is still in flight";
    b.scene().destroy(pulse);
    b.t.step();
    EXPECT_FALSE(warning->activeSelf()) << "hidden at the first step after the last one is gone";
}

} // namespace
} // namespace radarline
