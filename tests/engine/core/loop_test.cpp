#include "support/TestEngine.h"

#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace radarline {
namespace {

using testing::TestEngine;

// Writes every callback it gets into a shared journal.
class Journal : public BehaviourOf<Journal> {
public:
    // Has to be set right after the behaviour is added: note writes through it without a check,
    // and the first start would already use it.
    std::vector<std::string>* out = nullptr;
    // Left empty, a journal just takes notes. A hook runs after its step is noted, so what it
    // causes comes later in the journal.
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
    // The journal and the director stand before the engine because the lambda given to its
    // constructor sets director and takes the journal's address. Declared after the engine,
    // director would be set back to null once the lambda had run.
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
    // The director's hook makes the object in the middle of the first frame. Made starts after
    // that fixed step and joins the same frame's update, but gets its own first fixed step in the
    // second frame.
    directorJournal().onFixed = [this](Journal& self) {
        // The hook runs in both steps; without the check a second object would be made.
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
    // Made between frames, so its start comes at the head of the next one. Director's hook
    // destroys it before its turn, since Director was made first.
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

// The pending name lives on the heap once it outgrows the string's inline buffer (10 to 22 bytes,
// depending on the library and the pointer size), so a swap that read it after clearing the pending
// load would read freed memory: a wrong name, or no builder found for it.
TEST_F(LoopFixture, PendingLoadOfALongNameBuildsThatScene) {
    const std::string longName = "a scene whose name is far longer than any inline string buffer";
    std::vector<std::string> built;
    t.engine.registerScene(longName, [&](Scene& scene) {
        built.push_back(longName);
        scene.create("Marker");
    });
    directorJournal().onFixed = [&](Journal& self) { self.ownScene().engine().loadScene(longName); };
    t.step();
    EXPECT_EQ(built, std::vector<std::string>{longName});
    EXPECT_EQ(t.scene().name(), longName);
    EXPECT_NE(t.scene().find("Marker"), nullptr);
    EXPECT_FALSE(t.engine.pendingLoad().has_value());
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
    // 0.06 seconds at 0.02 a step gives three. The assert guards the indexes below, and the
    // tolerance allows for the frame length being a float.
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
    // Child has its own switch on the whole time; with the parent off it got neither start nor
    // steps. Director started in an earlier frame, so Child's start is the first entry of this
    // one.
    EXPECT_EQ(journal.front(), "Child:start") << "a behaviour starts when its object is first active";
    EXPECT_EQ(t.scene().find("Child"), &child);
}

// Notes its frame ticks in a journal of its own; a hook, once, may act during a tick.
class Ticker : public ComponentOf<Ticker> {
public:
    Ticker(std::vector<std::string>& out, std::string label) : out_(&out), label_(std::move(label)) {}
    std::function<void()> onTick;

    void frameTick(float) override {
        out_->push_back(label_);
        if (onTick) {
            // The hook is moved out and the member emptied before the call, since a moved-from
            // function may still hold something. So it runs once, and a hook that set a new one
            // would not have it wiped.
            const std::function<void()> hook = std::move(onTick);
            onTick = nullptr;
            hook();
        }
    }

private:
    std::vector<std::string>* out_;
    std::string label_;
};

TEST_F(LoopFixture, FrameTicksGoByObjectInCreationOrderAndFollowPartsAddedDuringTheWalk) {
    using Ticks = std::vector<std::string>;
    Ticks ticks;
    Scene& scene = t.scene();
    SceneObject& a = scene.create("A");
    SceneObject& b = scene.create("B");
    SceneObject& hidden = scene.create("Hidden");
    hidden.setActive(false);
    Ticker& b1 = b.add<Ticker>(ticks, "B1");
    // Added after B's, to an object made before B: ticked before it all the same.
    Ticker& a1 = a.add<Ticker>(ticks, "A1");
    hidden.add<Ticker>(ticks, "H1");
    t.step();
    EXPECT_EQ(ticks, (Ticks{"A1", "B1"}));

    // A's first tick adds a second part to A and hides A: A's later parts still tick this frame. B's
    // tick adds a part to A, which the walk has passed (from the next frame on), and a new object (this
    // frame).
    a1.onTick = [&] {
        a.add<Ticker>(ticks, "A2");
        a.setActive(false);
    };
    b1.onTick = [&] {
        a.add<Ticker>(ticks, "A3");
        scene.create("C").add<Ticker>(ticks, "C1");
    };
    ticks.clear();
    t.step();
    EXPECT_EQ(ticks, (Ticks{"A1", "A2", "B1", "C1"}));
    ticks.clear();
    t.step();
    EXPECT_EQ(ticks, (Ticks{"B1", "C1"}));

    a.setActive(true);
    scene.destroy(b);
    ticks.clear();
    t.step();
    EXPECT_EQ(ticks, (Ticks{"A1", "A2", "A3", "C1"}));
    // B left the lists at the end of the frame before; a further frame shows that the others kept
    // their places.
    ticks.clear();
    t.step();
    EXPECT_EQ(ticks, (Ticks{"A1", "A2", "A3", "C1"}));
}

// Whether an object is active in the hierarchy is kept between asks: every switch and new parent above
// it must show at once.
TEST_F(LoopFixture, ActiveInHierarchyFollowsSwitchesAndNewParents) {
    Scene& scene = t.scene();
    SceneObject& top = scene.create("Top");
    SceneObject& middle = scene.create("Middle", &top);
    SceneObject& leaf = scene.create("Leaf", &middle);
    SceneObject& other = scene.create("Other");
    EXPECT_TRUE(leaf.isLive());
    top.setActive(false);
    EXPECT_FALSE(leaf.isLive());
    EXPECT_FALSE(middle.activeInHierarchy());
    top.setActive(true);
    EXPECT_TRUE(leaf.isLive());
    middle.setActive(false);
    EXPECT_FALSE(leaf.isLive());
    EXPECT_TRUE(top.isLive());
    // Moved straight under Top, the leaf no longer passes through the switched-off Middle; moved
    // back, it does again.
    leaf.transform().setParent(&top.transform());
    EXPECT_TRUE(leaf.isLive());
    leaf.transform().setParent(&middle.transform());
    EXPECT_FALSE(leaf.isLive());
    middle.setActive(true);
    EXPECT_TRUE(leaf.isLive());
    other.setActive(false);
    middle.transform().setParent(&other.transform());
    // The leaf is hidden from two levels up: Middle is on, but Other above it is off. Top has lost
    // its child and is untouched.
    EXPECT_FALSE(leaf.isLive());
    EXPECT_TRUE(top.isLive());

    // A copy of a hidden template is hidden, and shows with everything under it once switched on.
    SceneObject& copy = scene.instantiate(other);
    // Goes down from the copied Other through its Middle to its Leaf. The leaf is asked once while
    // hidden, so the switch must drop the answer kept from that ask.
    SceneObject& copiedLeaf = copy.transform().children().front()->children().front()->owner();
    EXPECT_FALSE(copiedLeaf.isLive());
    copy.setActive(true);
    EXPECT_TRUE(copiedLeaf.isLive());
    EXPECT_FALSE(leaf.isLive());
}

} // namespace
} // namespace radarline
