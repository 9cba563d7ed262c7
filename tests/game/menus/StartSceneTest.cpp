/*
 * Times the opening of the game frame by frame. The first two tests register a small scene holding
 * just the banner or just the label, so that each is seen to reach the menu alone; the third opens
 * the real start scene. Opening a scene already runs one frame, so the step counts below are one
 * short of the frame number they reach.
 */
#include "GameRun.h"

#include "game/menus/DepthScale.h"
#include "game/menus/MenuParts.h"
#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::GameRun;

TEST(StartScene, TheBannerFliesInRestsSpinsAwayAndOpensTheMenuAfterFiveSeconds) {
    GameRun run;
    run.engine.registerScene("banner", [](Scene& scene) {
        menu_parts::addNameBanner(scene);
        scene.find("pomerajImena")->transform().setPosition({0, 0, 120});
    });
    run.open("banner");
    // The banner belongs to this scene, so the pointer must not be used once the menu has opened.
    SceneObject* banner = &run.object("pomerajImena");
    // The banner started in the first frame, at 0.02 s of game clock: its first second is over at 1.02 s,
    // step 51, and from step 52 on it comes 50 nearer per step while it is beyond 50.
    run.step(50);
    EXPECT_EQ(banner->transform().position().z, 120.0f);
    run.step(1);
    EXPECT_EQ(banner->transform().position().z, 70.0f);
    run.step(1);
    EXPECT_EQ(banner->transform().position().z, 20.0f);
    // Frame 53 left it at 20, which is no longer beyond 50, so it rests there up to frame 201.
    // From frame 202 it moves 20 away and turns 10 degrees per frame.
    run.step(148);
    EXPECT_EQ(banner->transform().position().z, 20.0f);
    EXPECT_EQ(banner->transform().eulerAngles().z, 0.0f);
    run.step(1);
    EXPECT_EQ(banner->transform().position().z, 40.0f);
    EXPECT_NEAR(banner->transform().eulerAngles().z, 10.0f, 1e-3);
    run.step(1);
    EXPECT_EQ(banner->transform().position().z, 60.0f);
    EXPECT_NEAR(banner->transform().eulerAngles().z, 20.0f, 1e-3);
    // Nearer is larger, through the banner's lens.
    EXPECT_GT(banner->get<DepthScale>()->scaleAt(20), banner->get<DepthScale>()->scaleAt(40));
    run.step(48);
    EXPECT_EQ(run.scene(), "banner");
    run.step(2);
    EXPECT_EQ(run.scene(), scene_names::kMenu);
}

TEST(StartScene, TheLabelShowsAfterTwoSecondsAndOpensTheMenuAfterSevenOnItsOwn) {
    GameRun run;
    run.engine.registerScene("label", [](Scene& scene) { menu_parts::addStartLabel(scene); });
    run.open("label");
    EXPECT_FALSE(run.anyObject("txtStandBy").activeSelf());
    run.step(100);
    EXPECT_FALSE(run.anyObject("txtStandBy").activeSelf());
    run.step(1);
    EXPECT_TRUE(run.object("txtStandBy").activeSelf());
    // The label appeared in frame 102. These frames lead to frame 350, at 7.00 s, and the menu is
    // open two frames later.
    run.step(248);
    EXPECT_EQ(run.scene(), "label");
    run.step(2);
    EXPECT_EQ(run.scene(), scene_names::kMenu);
}

TEST(StartScene, TheAppOpensOnItAndReachesTheMenuByItself) {
    GameRun run;
    run.open(kOpeningScene);
    EXPECT_EQ(run.scene(), scene_names::kStart);
    // 260 frames are 5.2 s, enough for the banner's five seconds but too short for the label's
    // seven.
    run.step(260);
    EXPECT_EQ(run.scene(), scene_names::kMenu);
}

} // namespace
} // namespace radarline
