#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"

#include "engine/render/WorldTestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace radarline {
namespace {

using worldtest::WorldTestEngine;

TEST(Animator, FlagEntersBlinkAndClearingReturnsToRest) {
    WorldTestEngine world;
    SceneObject& blip = world.scene().create("blip");
    Animator& animator = blip.add<Animator>(Animator::blinker(1.0f));

    EXPECT_FALSE(animator.getBool("Col"));
    EXPECT_TRUE(animator.isInState("Dark"));

    animator.setBool("Col", true);
    EXPECT_TRUE(animator.isInState("Blink"));
    EXPECT_EQ(animator.currentStateName(), "Blink");
    EXPECT_FLOAT_EQ(animator.stateLength(), 1.0f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);

    animator.frameTick(0.3f);
    EXPECT_NEAR(animator.normalizedTime(), 0.3f, 1e-6f);
    // Setting the flag it already has does not restart the blink.
    animator.setBool("Col", true);
    EXPECT_NEAR(animator.normalizedTime(), 0.3f, 1e-6f);

    animator.setBool("Col", false);
    EXPECT_TRUE(animator.isInState("Dark"));
    EXPECT_FALSE(animator.getBool("Col"));
    // Clearing an already clear flag leaves a state chosen by play() alone.
    animator.play("Blink");
    animator.setBool("Col", false);
    EXPECT_TRUE(animator.isInState("Blink"));
}

TEST(Animator, NormalizedTimeCountsPlaysPastOne) {
    Animator animator = Animator::blinker(2.0f);
    animator.setBool("Col", true);
    animator.frameTick(1.0f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-6f);
    animator.frameTick(4.0f);
    EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-6f);
    EXPECT_FLOAT_EQ(animator.stateLength(), 2.0f);

    Animator looping;
    looping.addState({"Spin", 0.5f, true, false});
    looping.frameTick(1.25f);
    EXPECT_NEAR(looping.normalizedTime(), 2.5f, 1e-6f);

    Animator empty;
    EXPECT_EQ(empty.currentStateName(), "");
    EXPECT_EQ(empty.normalizedTime(), 0.0f);
    EXPECT_EQ(empty.stateLength(), 0.0f);
    empty.setBool("Col", true);
    EXPECT_TRUE(empty.getBool("Col"));
}

// What the game's movers and blips do each fixed step: clear "Col" once the blink's normalised time
// exceeds half the state's length in seconds.
class BlinkEnd : public BehaviourOf<BlinkEnd> {
public:
    Animator* animator = nullptr;
    std::optional<double> clearedAt;
    void fixedUpdate() override {
        if (animator->isInState("Blink") && animator->normalizedTime() > 0.5f * animator->stateLength()) {
            animator->setBool("Col", false);
            clearedAt = engine().clock().time();
        }
    }
    void fields(FieldWalk& visit) override { visit("animator", animator); }
};

struct BlinkCase {
    float clipSeconds;
    // Game time at which the flag should clear: half a play of a 1 s clip, one whole play of a 2 s one.
    double clearsAfter;
};

class BlinkRule : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkRule, ClearsAfterHalfTheLengthInPlays) {
    const BlinkCase c = GetParam();
    BlinkEnd* end = nullptr;
    Animator* animator = nullptr;
    WorldTestEngine world([&](Scene& scene) {
        SceneObject& blip = scene.create("blip");
        animator = &blip.add<Animator>(Animator::blinker(c.clipSeconds));
        end = &blip.add<BlinkEnd>();
        end->animator = animator;
    });
    world.frames(1);
    animator->setBool("Col", true);
    const double litAt = world.engine.clock().time();
    world.frames(250);

    ASSERT_TRUE(end->clearedAt.has_value());
    const double litFor = *end->clearedAt - litAt;
    // The fixed step after the time passes the mark; the frame's tick lands one step behind.
    EXPECT_GT(litFor, c.clearsAfter);
    EXPECT_LE(litFor, c.clearsAfter + 2.5 * world.engine.clock().fixedDeltaTime());
    EXPECT_TRUE(animator->isInState("Dark"));
    EXPECT_FALSE(animator->getBool("Col"));
}

INSTANTIATE_TEST_SUITE_P(Clips, BlinkRule, ::testing::Values(BlinkCase{1.0f, 0.5}, BlinkCase{2.0f, 2.0}));

TEST(Animator, PausedGameHoldsTheAnimation) {
    Animator* animator = nullptr;
    WorldTestEngine world(
        [&](Scene& scene) { animator = &scene.create("blip").add<Animator>(Animator::blinker(1)); });
    animator->setBool("Col", true);
    world.frames(10);
    const float before = animator->normalizedTime();
    EXPECT_GT(before, 0.0f);
    world.engine.clock().setTimeScale(0);
    world.frames(10);
    EXPECT_EQ(animator->normalizedTime(), before);
    world.engine.clock().setTimeScale(1);
    world.frames(1);
    EXPECT_GT(animator->normalizedTime(), before);
}

TEST(Animator, LitFlashesOnEntryAndFadesAfterLeaving) {
    Animator animator = Animator::blinker(1.0f);
    EXPECT_EQ(animator.lit(), 0.0f);
    animator.setBool("Col", true);
    EXPECT_FLOAT_EQ(animator.lit(), 1.0f);

    float previous = animator.lit();
    for (int i = 0; i < 25; ++i) {
        animator.frameTick(0.02f);
        EXPECT_LE(animator.lit(), previous);
        previous = animator.lit();
    }
    EXPECT_GT(previous, 0.0f);
    // Leaving does not snap the blip dark: it fades from where it was.
    animator.setBool("Col", false);
    EXPECT_FLOAT_EQ(animator.lit(), previous);
    animator.frameTick(animator.fadeSeconds * 0.5f);
    EXPECT_GT(animator.lit(), 0.0f);
    EXPECT_LT(animator.lit(), previous);
    animator.frameTick(animator.fadeSeconds);
    EXPECT_EQ(animator.lit(), 0.0f);

    // The next pass lights it fully again.
    animator.setBool("Col", true);
    EXPECT_FLOAT_EQ(animator.lit(), 1.0f);
}

TEST(Animator, CopyStartsAtRestWithTheSameStates) {
    Animator* templateAnimator = nullptr;
    SceneObject* templateObject = nullptr;
    WorldTestEngine world([&](Scene& scene) {
        templateObject = &scene.create("dot");
        templateAnimator = &templateObject->add<Animator>(Animator::blinker(1.5f));
    });
    templateAnimator->setBool("Col", true);
    templateAnimator->frameTick(0.4f);

    SceneObject& copy = world.scene().instantiate(*templateObject);
    Animator* copied = copy.get<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, templateAnimator);
    EXPECT_TRUE(copied->isInState("Dark"));
    EXPECT_FALSE(copied->getBool("Col"));
    EXPECT_EQ(copied->lit(), 0.0f);
    copied->setBool("Col", true);
    EXPECT_FLOAT_EQ(copied->stateLength(), 1.5f);
}

// Copies share their states and transitions until one adds to its own; flags stay each animator's own.
TEST(Animator, ACopyKeepsItsStatesWhenEitherSideAddsAndFlagsStayItsOwn) {
    Animator original = Animator::blinker(1.0f);
    Animator copy(original);
    original.addState({"Hit", 0.25f, false, true});
    original.addTransition({"Struck", "Hit"});
    copy.setBool("Struck", true);
    EXPECT_TRUE(copy.isInState("Dark")) << "the copy has no transition on the original's new flag";
    EXPECT_TRUE(copy.getBool("Struck"));
    original.setBool("Struck", true);
    EXPECT_TRUE(original.isInState("Hit"));
    EXPECT_FALSE(original.getBool("Col"));

    // A flag set before a transition names it keeps its value and shows once, among the transitions'.
    copy.addTransition({"Struck", "Blink"});
    EXPECT_TRUE(copy.getBool("Struck"));
    copy.setBool("Struck", false);
    copy.setBool("Struck", true);
    EXPECT_TRUE(copy.isInState("Blink"));
    using Flags = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(copy.flags(), (Flags{{"Col", false}, {"Struck", true}}));
    EXPECT_EQ(original.flags(), (Flags{{"Col", false}, {"Struck", true}}));
    Animator third(original);
    EXPECT_TRUE(third.isInState("Dark"));
    third.setBool("Struck", true);
    EXPECT_TRUE(third.isInState("Hit")) << "a copy made after the addition has it";
}

} // namespace
} // namespace radarline
