#include "support/TestEngine.h"

#include "app/HiddenPause.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

TEST(HiddenPause, NoStepRunsWhileHiddenAndTheGameGoesOnWhenShown) {
    testing::TestEngine t;
    Engine& engine = t.engine;
    HiddenPause pause;
    engine.frame(0.1f);
    const auto before = engine.clock().fixedStepCount();
    ASSERT_EQ(before, 5u);

    pause.visibilityChanged(engine, true);
    // A browser may still hand over the odd frame, and the first frame back carries the time away.
    engine.frame(0.25f);
    EXPECT_EQ(engine.clock().fixedStepCount(), before);

    pause.visibilityChanged(engine, false);
    EXPECT_EQ(engine.clock().timeScale(), 1);
    engine.frame(0.1f);
    EXPECT_EQ(engine.clock().fixedStepCount(), before + 5);
}

TEST(HiddenPause, KeepsTheScaleItFoundAndIgnoresRepeats) {
    testing::TestEngine t;
    Engine& engine = t.engine;
    HiddenPause pause;
    engine.clock().setTimeScale(0.5f);
    pause.windowHidden(engine);
    pause.windowHidden(engine); // a second notice must not take 0 as the scale to give back
    EXPECT_EQ(engine.clock().timeScale(), 0);
    pause.windowShown(engine);
    EXPECT_EQ(engine.clock().timeScale(), 0.5f);
    pause.windowShown(engine);
    EXPECT_EQ(engine.clock().timeScale(), 0.5f);

    // A battle paused by the player stays paused after the window comes back.
    engine.clock().setTimeScale(0);
    pause.windowHidden(engine);
    pause.windowShown(engine);
    EXPECT_EQ(engine.clock().timeScale(), 0);
}

} // namespace
} // namespace radarline
