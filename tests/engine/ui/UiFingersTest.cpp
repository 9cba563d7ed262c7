/*
 * Puts several fingers on the screen at once and checks that each press, slide, lift and cancel
 * reaches the widget that finger went down on and no other. A test builds a scene, then hands over
 * one list of fingers per frame; the list becomes the engine's touches and the engine steps once.
 * Button events travel through bound recorders into the shared journal, whose order is compared
 * with the expected one, while held states and slider values are read straight from the UI.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// Two buttons a thumb's width apart and an empty stretch on the right, as the battle has FIRE and
// FLARES on the left and the trackball (no widget) on the right.
constexpr Vec2 kFire{300, 300};
// With the 200 by 200 buttons built below, fire covers y 200 to 400 and flares y 600 to 800, so
// the two never overlap.
constexpr Vec2 kFlares{300, 700};
constexpr Vec2 kTrackball{1600, 300};

struct Finger {
    int id;
    TouchPhase phase;
    Vec2 at;
};

struct FingersCase {
    const char* name;
    // One entry a frame: every finger that is down in it.
    std::vector<std::vector<Finger>> frames;
    // The complete journal in order, so an extra or repeated event fails a case just as a missing
    // one does.
    std::vector<std::string> expected;
};

class UiFingersTest : public UiTest {
protected:
    // Set again by buildButtons(); a pointer from an earlier build must not be used, since build()
    // replaces the whole engine.
    Button* fire = nullptr;
    Button* flares = nullptr;

    void buildButtons() {
        build([this](Scene& s) {
            Panel& root = canvas(s);
            fire = &button(s, root, "btnFire", kFire, "fire");
            flares = &button(s, root, "btnFlares", kFlares, "flares");
        });
    }
    Button& button(Scene& s, Panel& root, const std::string& name, Vec2 centre, const std::string& who) {
        // Centres are given in screen pixels but the rect wants an offset from the canvas middle:
        // (300, 300) becomes (-660, -240).
        Button& b =
            widget(s, name, root.owner(), UiRect::centred({200, 200}, centre - Vec2{960, 540})).add<Button>();
        Recorder& r = recorder(s.create(name + "Logic"), who);
        b.onPress.bind(r, &Recorder::press);
        b.onRelease.bind(r, &Recorder::release);
        b.onClick.bind(r, &Recorder::click);
        return b;
    }
    // The list is the full set of fingers for the frame. A finger left out is simply gone, without
    // an Ended or Canceled phase, and the vanishing cases depend on that.
    void fingers(const std::vector<Finger>& down) {
        std::vector<Touch> touches;
        for (const Finger& f : down) {
            touches.push_back(Touch{f.id, f.at, {}, f.phase});
        }
        t->engine.input().setTouches(std::move(touches));
        frame();
    }
};

TEST_F(UiFingersTest, EachFingerPressesReleasesAndClicksOnItsOwn) {
    using P = TouchPhase;
    // In the sliding case fire is released in the second frame, as the finger arrives over flares;
    // flares hears nothing because that finger began elsewhere. Where two fingers act in one
    // frame, the events come finger by finger in list order, each release directly before its
    // click.
    const FingersCase cases[] = {
        {"a thumb on the trackball, the other taps fire",
         {{{0, P::Began, kTrackball}},
          {{0, P::Moved, kTrackball + Vec2{-20, 10}}, {1, P::Began, kFire}},
          {{0, P::Moved, kTrackball + Vec2{-40, 20}}, {1, P::Ended, kFire}},
          {{0, P::Ended, kTrackball + Vec2{-40, 20}}}},
         {"fire:press", "fire:release", "fire:click"}},
        {"two thumbs on two buttons, lifted in the other order",
         {{{0, P::Began, kFire}},
          {{0, P::Stationary, kFire}, {1, P::Began, kFlares}},
          {{0, P::Stationary, kFire}, {1, P::Ended, kFlares}},
          {{0, P::Ended, kFire}}},
         {"fire:press", "flares:press", "flares:release", "flares:click", "fire:release", "fire:click"}},
        {"both go down and lift in one frame each",
         {{{0, P::Began, kFire}, {1, P::Began, kFlares}}, {{0, P::Ended, kFire}, {1, P::Ended, kFlares}}},
         {"fire:press", "flares:press", "fire:release", "fire:click", "flares:release", "flares:click"}},
        {"a finger that slides off leaves its button and takes no other",
         {{{0, P::Began, kFire}}, {{0, P::Moved, kFlares}}, {{0, P::Ended, kFlares}}},
         {"fire:press", "fire:release"}},
        {"another finger lifting over a held button does not click it",
         {{{0, P::Began, kFire}},
          {{0, P::Stationary, kFire}, {1, P::Began, kTrackball}},
          {{0, P::Stationary, kFire}, {1, P::Moved, kFire}},
          {{0, P::Stationary, kFire}, {1, P::Ended, kFire}},
          {{0, P::Ended, kFire}}},
         {"fire:press", "fire:release", "fire:click"}},
        {"the second finger vanishes, the first still holds",
         {{{0, P::Began, kFire}, {1, P::Began, kFlares}},
          {{0, P::Stationary, kFire}},
          {{0, P::Ended, kFire}}},
         {"fire:press", "flares:press", "flares:release", "fire:release", "fire:click"}},
        {"one finger cancelled, the other clicks",
         {{{0, P::Began, kFire}, {1, P::Began, kFlares}}, {{0, P::Canceled, kFire}, {1, P::Ended, kFlares}}},
         {"fire:press", "flares:press", "fire:release", "flares:release", "flares:click"}},
    };
    for (const FingersCase& c : cases) {
        // The journal belongs to the fixture and outlives the rebuilt engine, so it is emptied by
        // hand; the rebuild itself keeps fingers of one case out of the next.
        journal.clear();
        buildButtons();
        for (const auto& down : c.frames) {
            fingers(down);
        }
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(UiFingersTest, AButtonShowsPressedWhileAFingerHoldsItOverIt) {
    using P = TouchPhase;
    buildButtons();
    fingers({{0, P::Began, kTrackball}, {1, P::Began, kFire}});
    EXPECT_TRUE(engine().ui().isHeld(*fire));
    fingers({{0, P::Stationary, kTrackball}, {1, P::Stationary, kFire}, {2, P::Began, kFlares}});
    EXPECT_TRUE(engine().ui().isHeld(*fire));
    EXPECT_TRUE(engine().ui().isHeld(*flares));
    // Finger 1 leaves fire without lifting. It still owns the button, so moving back in the next
    // frame holds it again with no new Began.
    fingers({{0, P::Stationary, kTrackball}, {1, P::Moved, kTrackball}, {2, P::Stationary, kFlares}});
    EXPECT_FALSE(engine().ui().isHeld(*fire)) << "its finger slid off";
    EXPECT_TRUE(engine().ui().isHeld(*flares));
    fingers({{0, P::Stationary, kTrackball}, {1, P::Moved, kFire}, {2, P::Stationary, kFlares}});
    EXPECT_TRUE(engine().ui().isHeld(*fire)) << "and back on";
    // Both holding fingers disappear with no closing phase, and the buttons must still let go.
    fingers({});
    EXPECT_FALSE(engine().ui().isHeld(*fire));
    EXPECT_FALSE(engine().ui().isHeld(*flares));
}

TEST_F(UiFingersTest, TwoFingersDragTwoSliders) {
    Slider* music = nullptr;
    Slider* effects = nullptr;
    build([&](Scene& s) {
        Panel& root = canvas(s);
        music = &widget(s, "sldMusic", root.owner(), UiRect::centred({1000, 40}, {0, 300})).add<Slider>();
        effects = &widget(s, "sldSF", root.owner(), UiRect::centred({1000, 40}, {0, -300})).add<Slider>();
    });
    // The sliders run from x 460 to 1460 at y 840 and 240.
    using P = TouchPhase;
    // The ids are neither list positions nor consecutive, so a drag has to be followed by id; in
    // the last frame finger 7 moves up to first place in the list.
    fingers({{3, P::Began, {560, 840}}, {7, P::Began, {1360, 240}}});
    // Music gets (960 - 460) / 1000 = 0.5 and effects (1160 - 460) / 1000 = 0.7.
    fingers({{3, P::Moved, {960, 840}}, {7, P::Moved, {1160, 240}}});
    EXPECT_FLOAT_EQ(music->value(), 0.5f);
    EXPECT_FLOAT_EQ(effects->value(), 0.7f);
    // The lifting position still counts: music goes from 0.5 to 1 in this frame, then keeps it
    // while finger 7 drags effects to 0.
    fingers({{3, P::Ended, {1460, 840}}, {7, P::Stationary, {1160, 240}}});
    fingers({{7, P::Moved, {460, 240}}});
    EXPECT_FLOAT_EQ(music->value(), 1.0f);
    EXPECT_FLOAT_EQ(effects->value(), 0.0f);
}

} // namespace
} // namespace radarline::uitest
