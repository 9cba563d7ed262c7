/*
 * Drives one slider with simulated touches, queued UI actions and direct calls, then checks its
 * value, its change notices and what it draws. The fixture binds onValueChanged to a Recorder, so
 * a notice becomes a line in the shared journal. Each touch call also steps a frame, so a test can
 * read the slider right after it, while a queued action needs an explicit frame() first. Comparing
 * the journal catches surplus or missing notices that the final value would hide.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// The slider spans x 460..1460 at y 540 on a 1920 x 1080 screen at scale 1.
constexpr float kLeft = 460;
constexpr float kY = 540;
// A point on the slider's centre line: along(0.25f) is x 710. With the default range of 0 to 1 the
// fraction is also the value expected there.
Vec2 along(float fraction) {
    return {kLeft + 1000 * fraction, kY};
}

class UiSliderTest : public UiTest {
protected:
    // Set by the builder, so null until buildSlider() has run; running the builder again points it
    // at the new slider.
    Slider* slider = nullptr;

    // setUp runs last, after the notice is bound, and is captured by value because the builder
    // outlives this call inside the test engine.
    void buildSlider(std::function<void(Slider&)> setUp = {}) {
        build([this, setUp](Scene& s) {
            Panel& root = canvas(s);
            slider = &widget(s, "sldMusic", root.owner(), UiRect::centred({1000, 40})).add<Slider>();
            Recorder& r = recorder(s.create("Logic"));
            r.slider = slider;
            slider->onValueChanged.bind(r, &Recorder::readSlider);
            if (setUp) {
                setUp(*slider);
            }
        });
    }
};

TEST_F(UiSliderTest, FingerDownGrabsAndDragSetsTheValueFromItsPosition) {
    buildSlider();
    touch(TouchPhase::Began, along(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    touch(TouchPhase::Moved, {kLeft + 750, kY + 300}); // height does not matter once grabbed
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    touch(TouchPhase::Stationary, {kLeft + 750, kY + 300});
    touch(TouchPhase::Moved, {2000, kY});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped past the right end";
    touch(TouchPhase::Ended, along(0));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    touch(TouchPhase::Moved, along(0.5f));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "let go";
    EXPECT_EQ(journal, (std::vector<std::string>{"r:value 0.250000", "r:value 0.750000", "r:value 1.000000",
                                                 "r:value 0.000000"}))
        << "one notice per change, none for a finger that rests";
}

TEST_F(UiSliderTest, DragThatBeganElsewhereOrOnAnUnusableSliderMovesNothing) {
    buildSlider();
    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, along(0.5f));
    touch(TouchPhase::Ended, along(0.5f));
    // From here the touch lands squarely on the slider and the queued action names it, so
    // interactable alone must stop both.
    slider->interactable = false;
    touch(TouchPhase::Began, along(0.5f));
    touch(TouchPhase::Ended, along(0.5f));
    engine().ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0.5f, {}});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiSliderTest, SliderHiddenWhileDraggedIsLetGo) {
    buildSlider();
    touch(TouchPhase::Began, along(0.25f));
    // Hiding must end the drag for good: the finger is still down when the slider returns, yet the
    // move to 0.9 leaves the value at the 0.25 of the grab.
    slider->owner().setActive(false);
    touch(TouchPhase::Moved, along(0.75f));
    slider->owner().setActive(true);
    touch(TouchPhase::Moved, along(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(UiSliderTest, WholeNumbersRoundAndOnlyRealChangesNotify) {
    buildSlider([](Slider& s) {
        s.minValue = 0;
        s.maxValue = 10;
        s.wholeNumbers = true;
    });
    // On the 0 to 10 range the three positions give 2.7, 3.1 and 3.6, which round to 3, 3 and 4;
    // the middle one changes nothing and so adds no journal line.
    touch(TouchPhase::Began, along(0.27f));
    touch(TouchPhase::Moved, along(0.31f));
    touch(TouchPhase::Ended, along(0.36f));
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:value 3.000000", "r:value 4.000000"}));
}

TEST_F(UiSliderTest, SetValueFromCodeNotifiesOnChangeOnly) {
    buildSlider();
    frame();
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    slider->setValueWithoutNotify(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    slider->setValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "not a number is ignored";
    slider->setValue(-1.0f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:value 0.500000", "r:value 1.000000"}));

    slider->setValueWithoutNotify(0.9f);
    // No set call follows the new limit, so reading value() must already give 0.5 for the 0.9 set
    // before, which is now the far end of the range.
    slider->maxValue = 0.5f;
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "a narrowed range keeps the value inside it";
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(UiSliderTest, QueuedSetSliderActsAsADragThere) {
    buildSlider();
    engine().ui().enqueue({UiAction::Kind::SetSlider, "sldMusic", 0.3f, {}});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:value 0.300000"}));
}

TEST_F(UiSliderTest, DrawsTrackFillAndHandleAtTheValue) {
    buildSlider();
    slider->setValueWithoutNotify(0.4f);
    const DrawList list = draw();
    const auto rects = itemsOf<DrawRect>(list);
    const auto circles = itemsOf<DrawCircle>(list);
    ASSERT_EQ(rects.size(), 2u);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].min.x, kLeft);
    EXPECT_FLOAT_EQ(rects[0].max.x, kLeft + 1000);
    EXPECT_FLOAT_EQ(rects[1].max.x, kLeft + 400) << "fill ends at the handle";
    EXPECT_FLOAT_EQ(circles[0].centre.x, kLeft + 400);
    EXPECT_FLOAT_EQ(circles[0].centre.y, kY);
    EXPECT_EQ(circles[0].color, slider->handleColor);
    slider->interactable = false;
    EXPECT_EQ(itemsOf<DrawCircle>(draw()).at(0).color, UiStyle::dimmed(slider->handleColor));
}

} // namespace
} // namespace radarline::uitest
