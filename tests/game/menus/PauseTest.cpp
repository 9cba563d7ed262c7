/*
 * Plays a saved battle through its pause panel and checks that the clock, the campaign state and
 * the scene agree. Most tests build a Battle, which writes a save before it opens the battle
 * scene; they then feed in a click, a loss of focus or a back press and step the engine so that it
 * is handled. The results are read from the panel's visibility, the clock's time scale, the count
 * of fixed steps and the game state. The save comes first because the restart and menu tests
 * compare the state with it.
 */
#include "GameRun.h"

#include "game/battle/Fire.h"
#include "game/battle/Fire24.h"
#include "game/battle/New_Enemy.h"
#include "game/campaign/CampaignSaves.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::GameRun;

// A battle of a campaign saved with 60 missiles and 25000 W.
struct Battle {
    GameRun run;
    Battle() {
        run.state().PlayerName = "Ana";
        run.state().Money = 25000;
        // A constructor cannot hold gtest's ASSERT macros, as they expand to a return statement,
        // so a failed save is reported here and the test runs on.
        EXPECT_TRUE(LevelSave(run.state(), SaveContext{run.folder.path(), run.log}).ok());
        run.open(scene_names::kBattle);
        run.step(10);
    }
    // Looked up with anyObject because the panel must be found while it is hidden too.
    bool panelShown() { return run.anyObject(object_names::kPausePanel).activeSelf(); }
    float timeScale() { return run.engine.clock().timeScale(); }
};

TEST(PausePanel, PauseStopsTheClockUntilResumed) {
    Battle b;
    // Read before the click, so the comparison further down also covers the frame that handles the
    // press.
    const auto steps = b.run.engine.clock().fixedStepCount();
    b.run.click(object_names::kPauseButton);
    EXPECT_TRUE(b.panelShown());
    EXPECT_EQ(b.timeScale(), 0.0f);
    b.run.step(20);
    EXPECT_EQ(b.run.engine.clock().fixedStepCount(), steps) << "the press comes before its frame's steps";
    b.run.click("btnResume");
    EXPECT_FALSE(b.panelShown());
    EXPECT_EQ(b.timeScale(), 1.0f);
}

TEST(PausePanel, AStoppedClockHoldsTheLauncherAndTheTrackball) {
    // The clock also stops for a hidden page, without the panel to cover the buttons: whatever reaches
    // the launcher or the trackball then must change nothing either.
    Battle b;
    SceneObject& crosshair = b.run.anyObject(object_names::kCrosshair);
    crosshair.transform().setPosition({-200, 120, 0});
    // Set on the clock itself, so the panel stays hidden and cannot be what holds the buttons
    // back.
    b.run.engine.clock().setTimeScale(0);
    b.run.anyObject(widget_names::kFireButton).get<Fire>()->press();
    b.run.anyObject(widget_names::kFlaresButton).get<Fire24>()->press();
    Input& input = b.run.engine.input();
    // One finger, id 0, goes down, drags and lifts over three frames. Its delta matches the two
    // positions: 1600 - 1700 = -100 and 400 - 300 = 100.
    input.setTouches({Touch{0, {1700, 300}, {}, TouchPhase::Began}});
    b.run.step();
    input.setTouches({Touch{0, {1600, 400}, {-100, 100}, TouchPhase::Moved}});
    b.run.step();
    input.setTouches({Touch{0, {1600, 400}, {}, TouchPhase::Ended}});
    b.run.step();
    EXPECT_EQ(b.run.state().Ammo, 60.0f);
    EXPECT_EQ(b.run.state().Money, 25000.0f);
    EXPECT_EQ(crosshair.transform().position(), (Vec3{-200, 120, 0}));

    // The same two presses with the clock running show that the checks above were not passing for
    // some other reason: together they take one missile (60 to 59) and 1000 of money (25000 to
    // 24000).
    b.run.engine.clock().setTimeScale(1);
    b.run.anyObject(widget_names::kFireButton).get<Fire>()->press();
    b.run.anyObject(widget_names::kFlaresButton).get<Fire24>()->press();
    EXPECT_EQ(b.run.state().Ammo, 59.0f) << "running again, the same press launches";
    EXPECT_EQ(b.run.state().Money, 24000.0f);
}

TEST(PausePanel, LosingFocusPausesAndBackTogglesThePanel) {
    Battle b;
    b.run.engine.input().setFocusLost();
    b.run.step();
    EXPECT_TRUE(b.panelShown());
    EXPECT_EQ(b.timeScale(), 0.0f);
    b.run.engine.input().setFocusLost();
    b.run.step();
    EXPECT_TRUE(b.panelShown()) << "a second loss keeps it paused";
    // Back is a toggle, unlike a loss of focus: the first press closes the panel and restores the
    // speed, the second opens it again.
    b.run.engine.input().setBackPressed();
    b.run.step();
    EXPECT_FALSE(b.panelShown());
    EXPECT_EQ(b.timeScale(), 1.0f);
    b.run.engine.input().setBackPressed();
    b.run.step();
    EXPECT_TRUE(b.panelShown());
}

TEST(PausePanel, NothingPausesWhileThePauseButtonIsUnusable) {
    Battle b;
    // The defeat takes the pause button away; focus loss and back must not bring the pause back.
    b.run.object(object_names::kPauseButton).get<Button>()->interactable = false;
    // The two inputs get a frame each. In a shared frame one could open the panel and the other
    // close it, and the checks at the end would still hold.
    b.run.engine.input().setFocusLost();
    b.run.step();
    b.run.engine.input().setBackPressed();
    b.run.step();
    EXPECT_FALSE(b.panelShown());
    EXPECT_EQ(b.timeScale(), 1.0f);
}

TEST(PausePanel, LookingAwayAsTheDayEndsDoesNotFreezeTheTable) {
    for (const bool back : {false, true}) {
        GameRun run;
        run.state().PlayerName = "Ana";
        // No aircraft come, so the day runs to its end rather than being lost.
        run.state().trajanjePauzeMin = run.state().trajanjePauzeMax = 1e6f;
        ASSERT_TRUE(LevelSave(run.state(), SaveContext{run.folder.path(), run.log}).ok());
        run.open(scene_names::kBattle);
        const float frame = run.engine.clock().fixedDeltaTime();
        // The loop stops with about one step left on the timer, between 0.5 and 1.5 steps, so the
        // next frame ends the day and float rounding cannot shift that by a frame. The scene is
        // tested first, so the director is looked up only while the battle is open.
        while (run.scene() == scene_names::kBattle &&
               run.engine.scene().find(object_names::kBattleDirector)->get<New_Enemy>()->vremeLeft() >
                   1.5f * frame) {
            run.step();
        }
        ASSERT_EQ(run.scene(), scene_names::kBattle);
        // The frame that ends the day is the one the player looks away in (or presses back in).
        back ? run.engine.input().setBackPressed() : run.engine.input().setFocusLost();
        run.step(2);
        ASSERT_EQ(run.scene(), scene_names::kTable) << (back ? "back" : "focus lost");
        EXPECT_EQ(run.engine.clock().timeScale(), 1.0f) << (back ? "back" : "focus lost");
        // A time scale of 1 alone would not show that time passes, so the fixed steps are counted
        // as well.
        const auto steps = run.engine.clock().fixedStepCount();
        run.step(10);
        EXPECT_GT(run.engine.clock().fixedStepCount(), steps) << "the table's count must run";
    }
}

TEST(PausePanel, RestartBringsBackTheLastSaveAndStartsTheDayAgain) {
    Battle b;
    // The reference is used again after the restart, which works because the state belongs to the
    // run and not to the scene.
    GameState& s = b.run.state();
    s.Ammo = 50;
    s.Money = 31000;
    s.Hits = 4;
    s.LevelPoints = 900;
    b.run.click(object_names::kPauseButton);
    b.run.click("btnRestart");
    EXPECT_EQ(b.run.scene(), scene_names::kBattle);
    EXPECT_EQ(s.Ammo, 60.0f);
    EXPECT_EQ(s.Money, 25000.0f);
    EXPECT_EQ(s.Hits, 0.0f);
    EXPECT_EQ(s.LevelPoints, 0.0f);
    EXPECT_EQ(b.timeScale(), 1.0f);
    EXPECT_FALSE(b.panelShown());
    // A fresh battle: its timer starts again.
    EXPECT_GT(b.run.engine.scene().find(object_names::kBattleDirector)->get<New_Enemy>()->vremeLeft(), 59.9f);
}

TEST(PausePanel, RestartDoesNothingOnceTheBattleIsLost) {
    Battle b;
    b.run.state().GameOver = true;
    b.run.state().Ammo = 50;
    b.run.click(object_names::kPauseButton);
    // A restart would put a new scene in place, so the same address afterwards means that the
    // battle was not reloaded. The 50 missiles, unlike the 60 in the save, show the same for the
    // state.
    const auto* before = &b.run.engine.scene();
    b.run.click("btnRestart");
    EXPECT_EQ(&b.run.engine.scene(), before);
    EXPECT_EQ(b.run.state().Ammo, 50.0f);
    EXPECT_TRUE(b.panelShown());
}

TEST(PausePanel, BackToTheMenuSavesNothingAndRunsAtFullSpeed) {
    Battle b;
    // Taken before the missiles drop to 10, so a save made on the way to the menu would change the
    // bytes.
    const auto saved = testing::readBytes(b.run.folder / "Ana.dat");
    b.run.state().Ammo = 10;
    b.run.click(object_names::kPauseButton);
    b.run.click("btnMainMenu");
    EXPECT_EQ(b.run.scene(), scene_names::kMenu);
    EXPECT_EQ(b.timeScale(), 1.0f);
    EXPECT_EQ(testing::readBytes(b.run.folder / "Ana.dat"), saved);
    // The menu's start loaded the last save again.
    EXPECT_EQ(b.run.state().Ammo, 60.0f);
}

} // namespace
} // namespace radarline
