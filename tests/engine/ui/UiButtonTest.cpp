/*
 * Drives a small scene with touches and queued clicks, and checks which of a button's press,
 * release and click events arrive and how the button is drawn. Events are bound to Recorder
 * behaviours, whose calls end up in the journal as "name:event", with "r" as the name when none is
 * given. A test builds its scene, sends input through touch(), tap() or the UI's queue followed by
 * frame(), and then compares the journal. The journal keeps growing until it is cleared, so tests
 * with several stages clear it in between.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// The centre of the canvas, and so of the button: 200 x 100 around it covers 860 to 1060 across
// and 490 to 590 down. kAway lies well outside that.
constexpr Vec2 kOver{960, 540};
constexpr Vec2 kAway{100, 100};

// Makes a button unusable from inside one of its own callbacks, as the launcher does when it fires.
class Disabler : public BehaviourOf<Disabler> {
public:
    // Must be set before disable() can run, as it is used without a null check.
    Button* target = nullptr;
    void disable() { target->interactable = false; }
    void fields(FieldWalk& visit) override { visit("target", target); }
};

// Both pointers are null until buildButton() has run, and then refer to objects of the scene it
// built last.
class UiButtonTest : public UiTest {
protected:
    Button* button = nullptr;
    Recorder* logic = nullptr;

    // One centred 200 x 100 button on a 1920 x 1080 canvas, its three events bound to a recorder.
    void buildButton(std::function<void(Scene&, Button&)> extra = {}) {
        // extra is captured by value, so the builder has its own copy even if it runs again after
        // buildButton() has returned.
        build([this, extra](Scene& s) {
            Panel& root = canvas(s);
            logic = &recorder(s.create("Logic"));
            button = &widget(s, "btnFire", root.owner(), UiRect::centred({200, 100})).add<Button>("FIRE");
            button->onPress.bind(*logic, &Recorder::press);
            button->onRelease.bind(*logic, &Recorder::release);
            button->onClick.bind(*logic, &Recorder::click);
            // Runs after the three events are bound, so a callback that extra adds to an event
            // comes after the recorder's.
            if (extra) {
                extra(s, *button);
            }
        });
    }
};

// One frame of input. When lifted is set, the other members are ignored.
struct TouchStep {
    TouchPhase phase;
    Vec2 at;
    int finger = 0;
    // No touch at all this frame.
    bool lifted = false;
};

struct PressCase {
    const char* name;
    std::vector<TouchStep> steps;
    std::vector<std::string> expected;
};

TEST_F(UiButtonTest, PressReleaseAndClickFollowTheFinger) {
    using P = TouchPhase;
    const std::vector<std::string> full{"r:press", "r:release", "r:click"};
    const std::vector<std::string> noClick{"r:press", "r:release"};
    // A click needs the same finger to go down on the button and come up on it; sliding out in
    // between neither releases nor spoils it. A finger that is cancelled, vanishes or gives way to
    // another one brings a release without a click. A second Began while the button is held first
    // closes the old press with a release, then starts a new one that can end in a click.
    const PressCase cases[] = {
        {"tap", {{P::Began, kOver}, {P::Ended, kOver}}, full},
        {"release outside", {{P::Began, kOver}, {P::Moved, kAway}, {P::Ended, kAway}}, noClick},
        {"out and back in",
         {{P::Began, kOver}, {P::Moved, kAway}, {P::Moved, kOver}, {P::Ended, kOver}},
         full},
        {"cancelled", {{P::Began, kOver}, {P::Canceled, kOver}}, noClick},
        {"finger vanishes", {{P::Began, kOver}, {P::Stationary, kOver}, {P::Began, {}, 0, true}}, noClick},
        {"another finger becomes first", {{P::Began, kOver}, {P::Moved, kOver, 1}}, noClick},
        {"held, not yet released", {{P::Began, kOver}, {P::Stationary, kOver}}, {"r:press"}},
        {"began elsewhere, slid over", {{P::Began, kAway}, {P::Moved, kOver}, {P::Ended, kOver}}, {}},
        {"second press without an ending",
         {{P::Began, kOver}, {P::Began, kOver}, {P::Ended, kOver}},
         {"r:press", "r:release", "r:press", "r:release", "r:click"}},
    };
    for (const PressCase& c : cases) {
        // Each case starts with an empty journal and a new scene, because "held, not yet released"
        // ends with the button still down and that press must not reach the next case.
        journal.clear();
        buildButton();
        for (const TouchStep& step : c.steps) {
            if (step.lifted) {
                noTouch();
            } else {
                touch(step.phase, step.at, step.finger);
            }
        }
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(UiButtonTest, PressArrivesInTheFrameTheFingerGoesDown) {
    buildButton();
    touch(TouchPhase::Began, kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press"}));
    EXPECT_TRUE(engine().ui().isHeld(*button));
}

TEST_F(UiButtonTest, UnusableButtonDoesNotReactUnlessItDeliversAnyway) {
    buildButton([](Scene&, Button& b) { b.interactable = false; });
    tap(kOver);
    // A queued click finds its button by name and meets the same check for being usable as a touch
    // does.
    engine().ui().enqueue({UiAction::Kind::Click, "btnFire", 0, {}});
    frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(engine().ui().isHeld(*button));

    // The button stays unusable; this flag alone lets the events through, for the tap as well as
    // for the queued click.
    button->deliverWhenUnusable = true;
    tap(kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
    journal.clear();
    engine().ui().enqueue({UiAction::Kind::Click, "btnFire", 0, {}});
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
}

TEST_F(UiButtonTest, ButtonMadeUnusableByItsPressHearsTheReleaseButNoClick) {
    buildButton([this](Scene& s, Button& b) {
        Disabler& disabler = s.create("Disabler").add<Disabler>();
        disabler.target = &b;
        // Bound after the recorder, so the press is recorded first and the button becomes unusable
        // while the same press is still being handled. Whoever heard the press is still owed its
        // release, but the click is dropped.
        b.onPress.bind(disabler, &Disabler::disable);
        (void)this;
    });
    tap(kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release"}));
    journal.clear();
    tap(kOver);
    EXPECT_TRUE(journal.empty()) << "now unusable";
}

TEST_F(UiButtonTest, LooksPressedWhileHeldOverItAndDimmedWhenUnusable) {
    buildButton([this](Scene& s, Button& b) {
        SceneObject& caption = s.create("caption", &b.owner());
        caption.add<TextLabel>("GO");
        (void)this;
    });
    // Draws afresh on each call and takes the first rectangle, which is the button's own. If
    // nothing was drawn, at() throws instead of reading past the end.
    auto fillNow = [this] { return itemsOf<DrawRect>(draw()).at(0).fill; };
    EXPECT_EQ(fillNow(), button->normalColor);
    touch(TouchPhase::Began, kOver);
    EXPECT_EQ(fillNow(), button->pressedColor);
    // Only the look changes here: the finger is still down, and sliding back would show the button
    // pressed again.
    touch(TouchPhase::Moved, kAway);
    EXPECT_EQ(fillNow(), button->normalColor) << "finger slid off";
    // Ends the touch first, so that the disabled colours below are checked on a button nobody
    // holds.
    touch(TouchPhase::Ended, kAway);

    button->interactable = false;
    const DrawList list = draw();
    const auto rects = itemsOf<DrawRect>(list);
    EXPECT_EQ(rects.at(0).fill, button->disabledColor);
    EXPECT_EQ(rects.at(0).border, button->disabledOutlineColor);
    const auto texts = itemsOf<DrawText>(list);
    // The button's own label is drawn before the caption of its child, and the indexes below rely
    // on that order.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "FIRE");
    EXPECT_EQ(texts[0].color, button->disabledTextColor);
    EXPECT_EQ(texts[1].text, "GO");
    EXPECT_EQ(texts[1].color, UiStyle::dimmed(UiStyle::text)) << "a child caption dims with its button";
    // Guards the check above, which would also pass if dimmed() handed back the colour unchanged.
    EXPECT_NE(texts[1].color, UiStyle::text);
}

TEST_F(UiButtonTest, TopmostControlTakesTheTouch) {
    Button* under = nullptr;
    Button* over = nullptr;
    Panel* cover = nullptr;
    SceneObject* frontCanvas = nullptr;
    build([&](Scene& s) {
        // Made first but sorted above the second canvas: its button is on top.
        Panel& front = canvas(s, "Front");
        frontCanvas = &front.owner();
        front.sortOrder = 5;
        Panel& back = canvas(s, "Back");
        over = &widget(s, "over", front.owner(), UiRect::centred({200, 100})).add<Button>();
        under = &widget(s, "under", back.owner(), UiRect::centred({200, 100})).add<Button>();
        over->onClick.bind(recorder(s.create("A"), "over"), &Recorder::click);
        under->onClick.bind(recorder(s.create("B"), "under"), &Recorder::click);
        // A prompt over the back button, drawn after it on the same canvas.
        SceneObject& prompt = widget(s, "prompt", back.owner(), UiRect::centred({600, 400}));
        cover = &prompt.add<Panel>();
        // The visible fill is what makes the panel stop touches; the transparent colour set
        // further down lets them through again.
        cover->background = UiStyle::panelFill;
    });
    tap(kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"over:click"}));

    journal.clear();
    // With the front canvas hidden, the prompt is the topmost thing under the finger, and the
    // button beneath it must stay silent.
    frontCanvas->setActive(false);
    tap(kOver);
    EXPECT_TRUE(journal.empty()) << "the prompt's background stops the touch";

    cover->background = {0, 0, 0, 0};
    tap(kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"under:click"}))
        << "a transparent container lets it through";

    journal.clear();
    frontCanvas->setActive(true);
    // Being unusable does not take the button out of the search for what lies under the finger, so
    // the touch is used up there without any event.
    over->interactable = false;
    tap(kOver);
    EXPECT_TRUE(journal.empty()) << "an unusable button on top still covers the one beneath";
}

TEST_F(UiButtonTest, BindingToAGoneOrHiddenBehaviourDoesNothing) {
    buildButton();
    logic->owner().setActive(false);
    tap(kOver);
    EXPECT_TRUE(journal.empty());
    // Made active again so that the second tap tests the destroyed behaviour and not the hidden
    // one once more.
    logic->owner().setActive(true);
    // From here on logic must not be used, since the object it points to is being destroyed.
    scene().destroy(logic->owner());
    tap(kOver);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiButtonTest, HeldButtonIsForgottenWhenItsSceneIsReloaded) {
    buildButton();
    touch(TouchPhase::Began, kOver);
    engine().loadScene("test");
    // A finger that is merely resting on the new button does not press it; only Began does.
    touch(TouchPhase::Stationary, kOver);
    // The new scene's button has the same object id as the old one; it must not hear the old press.
    touch(TouchPhase::Ended, kOver);
    // The old press gets no release either, because its button and recorder went away with the old
    // scene.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press"}));
}

TEST_F(UiButtonTest, BehavioursStartBeforeTheirFirstPressArrives) {
    buildButton();
    // Queued straight after the build, so the recorder has to be ready by the time the next frame
    // delivers the click.
    engine().ui().enqueue({UiAction::Kind::Click, "btnFire", 0, {}});
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
}

TEST_F(UiButtonTest, CopyOfATemplateCallsItsOwnBehaviour) {
    SceneObject* prompt = nullptr;
    Recorder* outside = nullptr;
    build([&](Scene& s) {
        outside = &recorder(s.create("Outside"), "outside");
        prompt = &s.create("Prompt");
        prompt->add<Panel>();
        // This recorder sits on the template itself and is copied along with it, while "outside"
        // belongs to another object and is not.
        Recorder& own = recorder(*prompt, "template");
        Button& ok = widget(s, "btnOk", *prompt, UiRect::centred({200, 100})).add<Button>("OK");
        ok.onClick.bind(own, &Recorder::click);
        ok.onPress.bind(*outside, &Recorder::press);
    });
    SceneObject& copy = scene().instantiate(*prompt);
    Recorder* copyRecorder = copy.get<Recorder>();
    ASSERT_NE(copyRecorder, nullptr);
    // Renamed so that the journal shows whether the copy's recorder or the template's was called.
    copyRecorder->who = "copy";
    Button* copyButton = copy.transform().children().front()->owner().get<Button>();
    ASSERT_NE(copyButton, nullptr);
    // A reference to something inside the template must point to its counterpart in the copy;
    // otherwise a click on the copy would reach the template's recorder.
    EXPECT_EQ(copyButton->onClick.bindings.at(0).target, copyRecorder);
    EXPECT_EQ(copyButton->onPress.bindings.at(0).target, outside) << "references out of the template stay";

    // Both stand at the same place; the copy was made later and lies on top.
    tap(kOver);
    EXPECT_EQ(journal, (std::vector<std::string>{"outside:press", "copy:click"}));
    journal.clear();
    // With the template hidden, the click queued by name has to reach the copy's button, not stop
    // at the inactive one.
    prompt->setActive(false);
    engine().ui().enqueue({UiAction::Kind::Click, "btnOk", 0, {}});
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"outside:press", "copy:click"}));
}

} // namespace
} // namespace radarline::uitest
