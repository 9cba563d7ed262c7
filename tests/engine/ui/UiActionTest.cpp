/*
 * Works the UI through its queue of scripted actions, in which a widget is named rather than
 * touched. The tests build one canvas with a button, a slider and an input field, send an action
 * with act, which also runs a frame, and compare the journal written by the bound recorder with
 * the calls expected, in order. Further tests cover names that lead to no usable widget, actions
 * queued from inside a callback, and panels that are hidden or switched off, where touches are
 * tried as well.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// Queues another click from inside a click, as a replayed script could by way of a behaviour.
class Requeuer : public BehaviourOf<Requeuer> {
public:
    // Must be set before the first click, since again writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    void again() {
        journal->push_back("again");
        // This runs while the UI is still working on a click of the same button. If the new action
        // were handled in the same frame, it would call this method again and the frame would
        // never end.
        engine().ui().enqueue({UiAction::Kind::Click, "btnOk", 0, {}});
    }
};

class UiActionTest : public UiTest {
protected:
    // These four are set anew by each buildWidgets call, so a test that builds more than once must
    // read them after the latest call.
    SceneObject* canvasObject = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;

    // The widgets share the middle column with y pointing up: the button at 540, the slider at 840
    // and the field at 240, far enough apart that a touch on one can't reach another.
    void buildWidgets() {
        build([this](Scene& s) {
            Panel& root = canvas(s);
            canvasObject = &root.owner();
            Recorder& r = recorder(s.create("Logic"));
            button = &widget(s, "btnOk", *canvasObject, UiRect::centred({200, 100})).add<Button>("OK");
            button->onPress.bind(r, &Recorder::press);
            button->onRelease.bind(r, &Recorder::release);
            button->onClick.bind(r, &Recorder::click);
            slider =
                &widget(s, "sldVolume", *canvasObject, UiRect::centred({800, 40}, {0, 300})).add<Slider>();
            field =
                &widget(s, "txtName", *canvasObject, UiRect::centred({600, 80}, {0, -300})).add<InputField>();
            r.slider = slider;
            r.field = field;
            slider->onValueChanged.bind(r, &Recorder::readSlider);
            field->onValueChanged.bind(r, &Recorder::readField);
            field->onEndEdit.bind(r, &Recorder::endEdit);
            // Named like a widget, but not on any panel.
            s.create("stray").add<Button>();
        });
    }
    // Queues one action and runs the frame that carries it out, so the caller can check the result
    // at once. Kinds that need no value or text are sent with the defaults.
    void act(UiAction::Kind kind, const std::string& target, float value = 0, std::string text = {}) {
        engine().ui().enqueue({kind, target, value, std::move(text)});
        frame();
    }
};

TEST_F(UiActionTest, PressHoldsUntilReleaseAndClickIsBoth) {
    buildWidgets();
    act(UiAction::Kind::Press, "btnOk");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press"}));
    EXPECT_TRUE(engine().ui().isHeld(*button));
    // The button was created before the slider and the field, so its rectangle is the first one
    // drawn.
    EXPECT_EQ(itemsOf<DrawRect>(draw()).at(0).fill, button->pressedColor);
    act(UiAction::Kind::Release, "btnOk");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
    EXPECT_FALSE(engine().ui().isHeld(*button));

    journal.clear();
    act(UiAction::Kind::Release, "btnOk");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:release"})) << "a release without a press is no click";
    journal.clear();
    // A Click action needs no held button beforehand: it goes through press, release and click
    // within one frame.
    act(UiAction::Kind::Click, "btnOk");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
}

TEST_F(UiActionTest, TypeTextAppendsThenEndsEditing) {
    buildWidgets();
    // Set silently, so that the journal holds nothing but what the typing causes.
    field->setTextWithoutNotify("Ana");
    act(UiAction::Kind::TypeText, "txtName", 0, " B");
    EXPECT_EQ(field->text(), "Ana B");
    // The two typed characters give two notices, the first with the trailing space. The action
    // then ends the edit itself, which also drops the focus.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:text Ana ", "r:text Ana B", "r:end Ana B"}));
    EXPECT_FALSE(engine().ui().isFocused(*field));
}

TEST_F(UiActionTest, SetSliderMovesAndNotifies) {
    buildWidgets();
    act(UiAction::Kind::SetSlider, "sldVolume", 0.3f);
    // 7 is cut to 1 before the notice goes out, so the listener reads 1 and never sees the value
    // asked for.
    act(UiAction::Kind::SetSlider, "sldVolume", 7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:value 0.300000", "r:value 1.000000"}));
}

TEST_F(UiActionTest, TargetsThatAreNotLiveWidgetsLogOneLineAndDoNothing) {
    struct Case {
        UiAction::Kind kind;
        const char* target;
        const char* logged;
    };
    // The first two cases fail in the search by name, which passes over a button that stands on no
    // panel. The other three find a live widget of the wrong kind, hence the second form of
    // message.
    const Case cases[] = {
        {UiAction::Kind::Click, "btnMissing", "ui click: no live widget named 'btnMissing'"},
        {UiAction::Kind::Click, "stray", "ui click: no live widget named 'stray'"},
        {UiAction::Kind::Press, "sldVolume", "ui press: 'sldVolume' is not a button"},
        {UiAction::Kind::SetSlider, "btnOk", "ui slider: 'btnOk' is not a slider"},
        {UiAction::Kind::TypeText, "btnOk", "ui type: 'btnOk' is not an input field"},
    };
    for (const Case& c : cases) {
        journal.clear();
        buildWidgets();
        // Counted after the build, so that lines logged while the scene is set up aren't taken for
        // the action's own.
        const std::size_t before = logLines().size();
        act(c.kind, c.target, 0.5f, "x");
        // Stops the test on failure, because back() below would otherwise read an older line, or
        // none at all.
        ASSERT_EQ(logLines().size(), before + 1) << c.target;
        EXPECT_EQ(logLines().back(), c.logged);
        EXPECT_TRUE(journal.empty()) << c.target;
    }

    journal.clear();
    buildWidgets();
    // An inactive widget is treated just like a missing one, down to the message.
    button->owner().setActive(false);
    act(UiAction::Kind::Click, "btnOk");
    EXPECT_EQ(logLines().back(), "ui click: no live widget named 'btnOk'");
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiActionTest, ActionsQueuedByCallbacksWaitForTheNextFrame) {
    buildWidgets();
    Requeuer& requeuer = scene().create("Requeuer").add<Requeuer>();
    requeuer.journal = &journal;
    // Bound after the recorder's own click handler, so "again" follows "r:click" in the journal.
    button->onClick.bind(requeuer, &Requeuer::again);
    act(UiAction::Kind::Click, "btnOk");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click", "again"}));
    EXPECT_EQ(engine().ui().pending().size(), 1u);
    // The waiting click would otherwise queue another one and the queue would never run empty.
    // With no click handler left it adds just a press and a release: 4 + 2 = 6 entries.
    button->onClick.clear();
    frame();
    EXPECT_TRUE(engine().ui().pending().empty());
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(UiActionTest, HiddenPanelTakesNoInputAndDrawsNothing) {
    buildWidgets();
    canvasObject->setActive(false);
    tap({960, 540});
    // Lands on the slider, whose centre is at 540 + 300 = 840, and lets go further right. On a
    // visible panel this would move the value.
    touch(TouchPhase::Began, {960, 840});
    touch(TouchPhase::Ended, {1300, 840});
    act(UiAction::Kind::SetSlider, "sldVolume", 0.5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(draw().items.empty());

    canvasObject->setActive(true);
    // The object is active again here, so this tests the panel's own switch apart from the
    // object's.
    canvasObject->get<Panel>()->enabled = false;
    tap({960, 540});
    EXPECT_TRUE(journal.empty()) << "a switched-off root panel takes its widgets with it";
    EXPECT_TRUE(draw().items.empty());

    canvasObject->get<Panel>()->enabled = true;
    tap({960, 540});
    EXPECT_EQ(journal, (std::vector<std::string>{"r:press", "r:release", "r:click"}));
    EXPECT_FALSE(draw().items.empty());
}

} // namespace
} // namespace radarline::uitest
