/*
 * Checks what an open prompt does to the widgets beneath it, by touch, by scripted action and in
 * the drawing. The table is built with the prompt closed; a test opens it with setActive,
 * sometimes while a button is held, and then reads the journal, the slider's value, the log or the
 * drawn fills. The same layout with an ordinary panel shows which effects come from the modal flag
 * alone.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// A table-like screen: a shop key in a corner, a prompt in the middle that does not reach the key, and
// a canvas sorted above everything with a button of its own.
constexpr Vec2 kKey{200, 200};
// The prompt covers x 610 to 1310 and y 340 to 740. The shop key ends at x 280 and the slider at y
// 120, so both are blocked by the flag and not by being drawn over.
constexpr Vec2 kPromptKey{960, 540};
constexpr Vec2 kTopButton{1700, 900};

class UiModalTest : public UiTest {
protected:
    Button* key = nullptr;
    Button* promptKey = nullptr;
    Button* top = nullptr;
    SceneObject* prompt = nullptr;
    Slider* slider = nullptr;

    void buildTable(bool modal) {
        build([this, modal](Scene& s) {
            Panel& root = canvas(s);
            key = &button(s, root.owner(), "btnPlus", kKey, "plus");
            slider =
                &widget(s, "sldMusic", root.owner(), UiRect::centred({600, 40}, {0, -440})).add<Slider>();
            prompt = &widget(s, "canvasContinue", root.owner(), UiRect::centred({700, 400}));
            Panel& panel = prompt->add<Panel>();
            panel.background = UiStyle::panelFill;
            panel.modal = modal;
            promptKey = &button(s, *prompt, "btnPay", kPromptKey, "pay");
            // Built closed, so a test picks the moment it opens, even between a press and its
            // release.
            prompt->setActive(false);
            Panel& above = canvas(s, "Above");
            above.sortOrder = 10;
            top = &button(s, above.owner(), "btnPause", kTopButton, "top");
        });
    }
    Button& button(Scene& s, SceneObject& parent, const std::string& name, Vec2 at, const std::string& who) {
        // The canvas and the prompt are both centred on the screen's middle.
        Button& b =
            widget(s, name, parent, UiRect::centred({160, 100}, at - Vec2{960, 540})).add<Button>(name);
        Recorder& r = recorder(s.create(name + "Logic"), who);
        b.onPress.bind(r, &Recorder::press);
        b.onRelease.bind(r, &Recorder::release);
        b.onClick.bind(r, &Recorder::click);
        return b;
    }
    // Queues a scripted action and steps once, since the action is carried out by the frame; value
    // matters for sliders only.
    void act(UiAction::Kind kind, const std::string& target, float value = 0) {
        engine().ui().enqueue({kind, target, value, {}});
        frame();
    }
    // Draw items are matched by place, not by name: the first rectangle drawn exactly on the
    // button's screen rect supplies the colour. If none matches, the test fails and a default
    // colour comes back.
    Color fillOf(const Button& b) {
        const Rect r = UiSystem::screenRect(b.owner(), engine().screen());
        for (const DrawRect& item : itemsOf<DrawRect>(draw())) {
            if (near(Rect{item.min, item.max}, r)) {
                return item.fill;
            }
        }
        ADD_FAILURE() << "no frame drawn for " << b.owner().name();
        return {};
    }
};

TEST_F(UiModalTest, APromptTakesTheInputOfWhatLiesUnderIt) {
    buildTable(true);
    prompt->setActive(true);
    tap(kKey);
    act(UiAction::Kind::Click, "btnPlus");
    act(UiAction::Kind::SetSlider, "sldMusic", 0.25f);
    EXPECT_TRUE(journal.empty()) << "a key beside the prompt, by touch and by script";
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // A refused scripted action names both the target and what covers it.
    EXPECT_EQ(logLines().back(), "ui slider: 'sldMusic' lies under 'canvasContinue'");

    tap(kPromptKey);
    tap(kTopButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"pay:press", "pay:release", "pay:click", "top:press",
                                                 "top:release", "top:click"}))
        << "the prompt's own keys and what is drawn over it still work";

    journal.clear();
    prompt->setActive(false);
    tap(kKey);
    EXPECT_EQ(journal, (std::vector<std::string>{"plus:press", "plus:release", "plus:click"}));
}

TEST_F(UiModalTest, WhatLiesUnderAPromptIsDrawnDimmed) {
    buildTable(true);
    EXPECT_EQ(fillOf(*key), key->normalColor);
    prompt->setActive(true);
    // Nothing here disables the key; being under the open prompt is enough to draw it in its
    // disabled colour.
    EXPECT_EQ(fillOf(*key), key->disabledColor);
    EXPECT_EQ(fillOf(*promptKey), promptKey->normalColor);
    EXPECT_EQ(fillOf(*top), top->normalColor);
    // Gives the covering object itself, and null for the prompt's own children.
    EXPECT_EQ(UiTree::coveredBy(scene(), engine().screen(), key->owner()), prompt);
    EXPECT_EQ(UiTree::coveredBy(scene(), engine().screen(), promptKey->owner()), nullptr);
}

TEST_F(UiModalTest, APlainPanelStopsOnlyTheTouchesOnIt) {
    buildTable(false);
    prompt->setActive(true);
    // The key lies outside the panel's rect, so without the modal flag it keeps its touches and
    // its normal colour.
    tap(kKey);
    EXPECT_EQ(journal, (std::vector<std::string>{"plus:press", "plus:release", "plus:click"}));
    EXPECT_EQ(fillOf(*key), key->normalColor);
}

TEST_F(UiModalTest, AButtonHeldWhenAPromptOpensIsLetGoWithoutAClick) {
    using P = TouchPhase;
    buildTable(true);
    touch(P::Began, kKey);
    prompt->setActive(true);
    touch(P::Ended, kKey);
    // The key is covered by now, so this press must add nothing to the journal.
    act(UiAction::Kind::Press, "btnPlus");
    EXPECT_EQ(journal, (std::vector<std::string>{"plus:press", "plus:release"}));

    journal.clear();
    prompt->setActive(false);
    act(UiAction::Kind::Press, "btnPlus");
    prompt->setActive(true);
    // The same for a scripted hold: the prompt opens in between, so there is one release, no click
    // and no hold left behind.
    act(UiAction::Kind::Release, "btnPlus");
    EXPECT_EQ(journal, (std::vector<std::string>{"plus:press", "plus:release"}));
    EXPECT_FALSE(engine().ui().isHeld(*key));
}

} // namespace
} // namespace radarline::uitest
