#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;

// Writes every callback it gets into a shared journal.
class Journal : public BehaviourOf<Journal> {
public:
    std::vector<std::string>* out = nullptr;
    std::function<void(Journal&)> onFixed;

    void start() override { note("start"); }
    void fixedUpdate() override {
        note("fixed");
        if (onFixed) {
            onFixed(*this);
        }
    }
    void update() override { note("update"); }

    Scene& ownScene() { return scene(); }

private:
    void note(const char* what) { out->push_back(owner().name() + ":" + what); }
};

struct LoopFixture : ::testing::Test {
    std::vector<std::string> journal;
    SceneObject* director = nullptr;
    TestEngine t{[this](Scene& scene) {
        director = &scene.create("Director");
        director->add<Journal>().out = &journal;
    }};
    Journal& directorJournal() { return *director->get<Journal>(); }
};

TEST_F(LoopFixture, StartComesBeforeTheFirstStepAndStepsComeInOrder) {
    t.step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Director:start", "Director:fixed", "Director:update",
                                                 "Director:fixed", "Director:update"}));
}

TEST_F(LoopFixture, ObjectMadeDuringAStepStartsBeforeItsFirstStep) {
    directorJournal().onFixed = [this](Journal& self) {
        if (self.ownScene().find("Made") == nullptr) {
            SceneObject& made = self.ownScene().create("Made");
            made.add<Journal>().out = &journal;
        }
    };
    t.step(2);
    const std::vector<std::string> expected{"Director:start",  "Director:fixed",  "Made:start",
                                            "Director:update", "Made:update",     "Director:fixed",
                                            "Made:fixed",      "Director:update", "Made:update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LoopFixture, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* victim = nullptr;
    t.step();
    victim = &t.scene().create("Victim");
    victim->add<Journal>().out = &journal;
    directorJournal().onFixed = [&](Journal& self) {
        self.ownScene().destroy(*victim);
        // Gone for every lookup at once, but still in memory until the frame ends.
        EXPECT_EQ(self.ownScene().find("Victim"), nullptr);
        EXPECT_TRUE(victim->isDestroyed());
        EXPECT_EQ(self.ownScene().objects().size(), 2u);
    };
    journal.clear();
    t.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Victim:start", "Director:fixed", "Director:update"}))
        << "a destroyed object takes no further steps";
    EXPECT_EQ(t.scene().objects().size(), 1u);
}

TEST_F(LoopFixture, SceneLoadReplacesTheSceneAtTheEndOfTheFrame) {
    std::vector<std::string> second;
    t.engine.registerScene("next", [&](Scene& scene) { scene.create("Next").add<Journal>().out = &second; });
    directorJournal().onFixed = [&](Journal& self) { self.ownScene().engine().loadScene("next"); };
    t.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Director:start", "Director:fixed", "Director:update"}))
        << "the old scene runs to the end of the frame";
    EXPECT_EQ(t.scene().name(), "next");
    EXPECT_FALSE(t.engine.pendingLoad().has_value());
    t.step();
    EXPECT_EQ(second, (std::vector<std::string>{"Next:start", "Next:fixed", "Next:update"}));
}

TEST_F(LoopFixture, UnknownSceneIsRefusedAndLogged) {
    t.engine.loadScene("nowhere");
    EXPECT_FALSE(t.engine.pendingLoad().has_value());
    ASSERT_FALSE(t.log.lines().empty());
    EXPECT_NE(t.log.lines().back().find("nowhere"), std::string::npos);
}

TEST_F(LoopFixture, TimeScaleZeroStopsFixedStepsAndTheClock) {
    t.step(3);
    const double before = t.engine.clock().time();
    const auto stepsBefore = t.engine.clock().fixedStepCount();
    t.engine.clock().setTimeScale(0);
    journal.clear();
    t.step(5);
    EXPECT_EQ(t.engine.clock().fixedStepCount(), stepsBefore);
    EXPECT_EQ(t.engine.clock().time(), before);
    EXPECT_EQ(journal, std::vector<std::string>(5, "Director:update")) << "frame steps go on while paused";
    t.engine.clock().setTimeScale(1);
    t.step();
    EXPECT_EQ(t.engine.clock().fixedStepCount(), stepsBefore + 1);
}

TEST_F(LoopFixture, ClockInsideAFixedStepIsThatStepsTime) {
    std::vector<double> times;
    directorJournal().onFixed = [&](Journal& self) {
        times.push_back(self.ownScene().engine().clock().time());
    };
    // One long frame holds three steps; each reads its own time.
    t.engine.frame(0.06f);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.02, 1e-6);
    EXPECT_NEAR(times[1], 0.04, 1e-6);
    EXPECT_NEAR(times[2], 0.06, 1e-6);
}

TEST_F(LoopFixture, InactiveParentSilencesItsChildrenAndHidesThemFromFind) {
    SceneObject& parent = t.scene().create("Panel");
    SceneObject& child = t.scene().create("Child", &parent);
    child.add<Journal>().out = &journal;
    parent.setActive(false);
    journal.clear();
    t.step();
    EXPECT_EQ(t.scene().find("Child"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Director:start", "Director:fixed", "Director:update"}));
    parent.setActive(true);
    journal.clear();
    t.step();
    EXPECT_EQ(journal.front(), "Child:start") << "a behaviour starts when its object is first active";
    EXPECT_EQ(t.scene().find("Child"), &child);
}

} // namespace
} // namespace radarline
