/*
 * Checks where widgets end up on the screen, in pixels with y pointing up. Each test builds a
 * canvas for a given screen size and compares the computed rectangles with ones worked out by
 * hand, first for the scale of the whole canvas and then for anchors, margins and nesting. The
 * last two change the reference resolution at run time and leave it empty.
 */
#include "UiTestScene.h"

namespace radarline::uitest {
namespace {

// A match of 0 scales by the screen's width alone and 1 by its height alone; values between blend
// the two.
struct ScaleCase {
    Screen screen;
    float match;
    // The centred 200 x 100 button, in screen pixels.
    Rect expected;
};

class UiLayoutTest : public UiTest {};

TEST_F(UiLayoutTest, CentredButtonScalesWithTheScreenByTheMatchSetting) {
    // Expected pixels worked out by hand: scale = (W/1920)^(1-m) * (H/1080)^m, size 200s x 100s, centred.
    const ScaleCase cases[] = {
        {{1920, 1080}, 0.0f, {{860, 490}, {1060, 590}}},
        {{1920, 1080}, 1.0f, {{860, 490}, {1060, 590}}},
        {{1024, 768}, 0.0f, {{458.6667f, 357.3333f}, {565.3333f, 410.6667f}}},    // s = 0.5333
        {{1024, 768}, 1.0f, {{440.8889f, 348.4444f}, {583.1111f, 419.5556f}}},    // s = 0.7111
        {{1024, 768}, 0.5f, {{450.4160f, 353.2080f}, {573.5840f, 414.7920f}}},    // s = 0.6158
        {{2340, 1080}, 1.0f, {{1070, 490}, {1270, 590}}},                         // s = 1
        {{2340, 1080}, 0.0f, {{1048.125f, 479.0625f}, {1291.875f, 600.9375f}}},   // s = 1.21875
        {{2340, 1080}, 0.5f, {{1059.6028f, 484.8014f}, {1280.3972f, 595.1986f}}}, // s = 1.10397
    };
    for (const ScaleCase& c : cases) {
        Button* button = nullptr;
        build(
            [&](Scene& s) {
                Panel& root = canvas(s, "Canvas", {1920, 1080}, c.match);
                button = &widget(s, "btn", root.owner(), UiRect::centred({200, 100})).add<Button>();
            },
            c.screen);
        // For 1024 x 768 at match 1 the scale is 768 / 1080 = 0.7111, so the button is 142.22 wide
        // around x 512 and its left edge is at 512 - 71.11 = 440.89.
        const Rect got = UiSystem::screenRect(*button->owner().get<UiRect>(), engine().screen());
        // The expected values are rounded to four decimals, so they can't be compared exactly.
        EXPECT_TRUE(near(got, c.expected, 0.01f))
            << c.screen.width << "x" << c.screen.height << " match " << c.match << ": " << show(got);
    }
}

TEST_F(UiLayoutTest, AnchorsPivotsAndNestingPlaceWidgetsInTheirParent) {
    SceneObject* corner = nullptr;
    SceneObject* inset = nullptr;
    SceneObject* child = nullptr;
    SceneObject* bare = nullptr;
    build(
        [&](Scene& s) {
            // Match 1 on a screen 1080 high gives a scale of 1. The canvas is then 2340 x 1080
            // units and the numbers below are plain pixels.
            Panel& root = canvas(s, "Canvas", {1920, 1080}, 1.0f);
            // Lower-right corner, 20 in from both edges.
            corner = &widget(s, "corner", root.owner(), UiRect::at({1, 0}, {-20, 20}, {300, 150}));
            // Whole screen less margins: 100 left, 50 bottom, 10 right, 40 top.
            inset = &widget(s, "inset", root.owner(), UiRect::stretched({100, 50}, {10, 40}));
            // The right half of the inset panel, laid out from the inset's rectangle.
            UiRect half;
            half.anchorMin = {0.5f, 0};
            half.anchorMax = {1, 1};
            // With both anchors apart, the size is what is added to the anchored area, so zero
            // means exactly that half.
            half.sizeDelta = {0, 0};
            child = &widget(s, "half", *inset, half);
            // No layout of its own: fills its parent.
            bare = &s.create("bare", child);
        },
        {2340, 1080});
    const Screen& screen = engine().screen();
    // The right edge is at 2340 - 20 = 2320 and the left one 300 before it, at 2020.
    EXPECT_TRUE(near(UiSystem::screenRect(*corner, screen), {{2020, 20}, {2320, 170}}))
        << show(UiSystem::screenRect(*corner, screen));
    EXPECT_TRUE(near(UiSystem::screenRect(*inset, screen), {{100, 50}, {2330, 1040}}))
        << show(UiSystem::screenRect(*inset, screen));
    // The inset panel is 2330 - 100 = 2230 wide, so its right half starts at 100 + 1115 = 1215.
    // Measured from the screen, it would start at 1170.
    EXPECT_TRUE(near(UiSystem::screenRect(*child, screen), {{1215, 50}, {2330, 1040}}))
        << show(UiSystem::screenRect(*child, screen));
    EXPECT_TRUE(near(UiSystem::screenRect(*bare, screen), UiSystem::screenRect(*child, screen)));
}

TEST_F(UiLayoutTest, ReferenceResolutionChangedAtRunTimeTakesEffectAtOnce) {
    Panel* root = nullptr;
    SceneObject* button = nullptr;
    build(
        [&](Scene& s) {
            root = &canvas(s, "Canvas", {1920, 1080}, 0.0f);
            button = &widget(s, "btn", root->owner(), UiRect::centred({200, 100}));
            button->add<Button>();
        },
        {1024, 768});
    // No frame is run between this change and the check, so the scale has to be worked out when
    // asked for and not remembered from the build.
    root->referenceResolution = {800, 690};
    // Scale 1024 / 800 = 1.28: 256 x 128 around the centre.
    EXPECT_TRUE(near(UiSystem::screenRect(*button, engine().screen()), {{384, 320}, {640, 448}}));
    // The drawn rectangle must agree with the computed one, or touches would miss what the player
    // sees.
    const auto rects = itemsOf<DrawRect>(draw());
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(near({rects[0].min, rects[0].max}, {{384, 320}, {640, 448}}));
    EXPECT_FLOAT_EQ(rects[0].borderWidth, UiStyle::outlineWidth * 1.28f);
}

TEST_F(UiLayoutTest, EmptyReferenceResolutionFallsBackToUnitScale) {
    Panel* root = nullptr;
    // A reference width of 0 would mean dividing by zero, so the scale falls back to 1 and the
    // root is simply the screen in pixels.
    build([&](Scene& s) { root = &canvas(s, "Canvas", {0, 1080}, 0.5f); }, {1280, 720});
    EXPECT_EQ(root->scaleFactor(engine().screen()), 1.0f);
    // A screen without a size gets the same fallback.
    EXPECT_EQ(root->scaleFactor(Screen{0, 0, ScreenOrientation::Any}), 1.0f);
    EXPECT_TRUE(near(root->rootRect(engine().screen()), {{0, 0}, {1280, 720}}));
}

} // namespace
} // namespace radarline::uitest
