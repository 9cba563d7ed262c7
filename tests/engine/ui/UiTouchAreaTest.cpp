/*
 * Checks the minimum sizes that depend on screen density: the area in which a small control takes
 * a touch, and the height of drawn text. Each case builds the same small buttons at its own
 * density, steps a frame, then taps one point and compares the journal, or draws and measures the
 * text items.
 */
#include "UiTestScene.h"

#include "engine/ui/UiTree.h"

namespace radarline::uitest {
namespace {

// At density 3 a control drawn 40 pixels high is 13 dp: a thumb needs 48 dp, 144 pixels. Two such
// buttons stand 100 pixels apart, centre to centre; a third lies against a panel drawn after it.
class UiTouchAreaTest : public UiTest {
protected:
    void buildSmallButtons(float density) {
        build(
            [this](Scene& s) {
                Panel& root = canvas(s);
                for (const auto& [name, y] : {std::pair{"btnLow", 300.0f}, std::pair{"btnHigh", 400.0f}}) {
                    // The centres land at x 360 and y 300 or 400, so the drawn buttons end at y
                    // 320 and start at y 380, with bare canvas between them.
                    Button& b = widget(s, name, root.owner(), UiRect::centred({200, 40}, {-600, y - 540}))
                                    .add<Button>(name);
                    // Below the floor at both densities tested, which is 12 pixels at density 1
                    // and 36 at density 3.
                    b.fontSize = 10;
                    Recorder& r = recorder(s.create(std::string(name) + "Logic"), name);
                    b.onClick.bind(r, &Recorder::click);
                }
                // Drawn before the panel that lies against it on the right: its touch area reaches
                // 52 px under the panel.
                Button& under =
                    widget(s, "btnUnder", root.owner(), UiRect::centred({40, 40}, {180, 0})).add<Button>();
                // Drawn from x 1120 to 1160, right up to the panel's edge; at density 3 its touch
                // area runs from 1068 to 1212.
                under.onClick.bind(recorder(s.create("UnderLogic"), "under"), &Recorder::click);
                Panel& cover =
                    widget(s, "Cover", root.owner(), UiRect::centred({400, 400}, {400, 0})).add<Panel>();
                cover.background = {0, 0, 0, 255};
            },
            Screen{1920, 1080, ScreenOrientation::Any, density});
    }
};

TEST_F(UiTouchAreaTest, SmallControlsTakeThumbSizedTouchesAndTheNearerWins) {
    struct Case {
        const char* name;
        float density;
        Vec2 at;
        std::vector<std::string> expected;
    };
    // At density 3 the reach is 72 px each way, so y 365 is within reach of both centres, 65 from
    // the low one and 35 from the high one, and the nearer takes it. At density 1 the reach is 24
    // px. The tap at x 1190 is inside the last button's area but on the panel, which wins.
    const Case cases[] = {
        {"on the drawing", 3, {360, 300}, {"btnLow:click"}},
        {"50 px below the low one: inside its 144 px touch area", 3, {360, 250}, {"btnLow:click"}},
        {"between the two, nearer the high one", 3, {360, 365}, {"btnHigh:click"}},
        {"between the two, nearer the low one", 3, {360, 335}, {"btnLow:click"}},
        {"past 72 px from the centre: outside", 3, {360, 227}, {}},
        {"at density 1 the touch area is 48 px, so 50 px below is outside", 1, {360, 250}, {}},
        {"a panel drawn over a touch area keeps it off", 3, {1190, 540}, {}},
        {"beside that button, off the panel", 3, {1100, 540}, {"under:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Density is part of the screen given to build(), so each case needs a fresh scene.
        buildSmallButtons(c.density);
        frame();
        tap(c.at);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(UiTouchAreaTest, TextIsNeverDrawnUnderTwelveDp) {
    for (const float density : {1.0f, 3.0f}) {
        SCOPED_TRACE(density);
        buildSmallButtons(density);
        frame();
        const auto texts = itemsOf<DrawText>(draw());
        // Without this the loop below would pass when nothing is drawn.
        ASSERT_FALSE(texts.empty());
        for (const DrawText& text : texts) {
            EXPECT_GE(text.size, 12 * density) << text.text;
        }
        // 40 is above the floor even at density 3, so the size comes through unchanged.
        EXPECT_FLOAT_EQ(UiTree::textPixels(40, 1, engine().screen()), 40);
    }
}

} // namespace
} // namespace radarline::uitest
