/*
 * Checks that a run recorded at one screen size is scaled and centred on another, and that
 * WindowWatch plays a recording through to its end. The first test works on draw lists alone; the
 * second records a real challenge, then drives the watcher frame by frame with key and back
 * presses, reading its state from the caption.
 */
#include "app/WindowWatch.h"
#include "engine/render/DrawListFit.h"
#include "proof/DailyRunFixture.h"

namespace radarline {
namespace {

using test::recordChallenge;
using test::scoringChallenge;
using test::steeringScript;

// Relies on the caption being the last item drawn; null when the list is empty or ends in
// something other than text.
const DrawText* caption(const DrawList& list) {
    return list.items.empty() ? nullptr : std::get_if<DrawText>(&list.items.back());
}

TEST(WindowWatch, ARunDrawnForOneScreenStandsWholeAndCentredOnAnother) {
    struct Case {
        float toWidth, toHeight, scale;
        // The scale is the smaller of the two ratios and the offset is half of what is left over.
        // For 1280x1024 the width decides: 1280/1920 = 2/3, the height becomes 720, and (1024 -
        // 720) / 2 = 152. For 3000x1080, (3000 - 1920) / 2 = 540.
        Vec2 offset;
    };
    // The recording's 1920x1080 on a narrower, a wider and an equal window.
    const Case cases[] = {
        {1280, 1024, 2.0f / 3, {0, 152}}, {3000, 1080, 1, {540, 0}}, {1920, 1080, 1, {0, 0}}};
    for (const Case& c : cases) {
        const DrawFit fit = DrawFit::of(1920, 1080, c.toWidth, c.toHeight);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.toWidth;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x) << c.toWidth;
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y) << c.toWidth;
    }
    DrawList from;
    from.add(DrawLine{{0, 0}, {1920, 1080}, 3, Color{}, Blend::Alpha});
    from.add(DrawCircle{{960, 540}, 90, 6, Color{}, Blend::Alpha});
    DrawText text;
    text.min = {0, 1000};
    text.max = {1920, 1080};
    text.size = 60;
    from.add(text);
    DrawList to;
    appendFitted(from, DrawFit::of(1920, 1080, 1280, 1024), to);
    ASSERT_EQ(to.items.size(), 3u);
    // Positions are scaled and then moved, y = 1080 * 2/3 + 152 = 872, while widths, radii and
    // text sizes are only scaled: 3 to 2, 90 to 60, 60 to 40.
    const auto& line = std::get<DrawLine>(to.items[0]);
    EXPECT_FLOAT_EQ(line.to.x, 1280);
    EXPECT_FLOAT_EQ(line.to.y, 872);
    EXPECT_FLOAT_EQ(line.width, 2);
    const auto& circle = std::get<DrawCircle>(to.items[1]);
    EXPECT_FLOAT_EQ(circle.centre.y, 512);
    EXPECT_FLOAT_EQ(circle.radius, 60);
    EXPECT_FLOAT_EQ(std::get<DrawText>(to.items[2]).size, 40);
}

TEST(WindowWatch, SpaceGoesFastBackLeavesAndTheEndSaysThePoints) {
    long long points = 0;
    const std::string recording = recordChallenge(scoringChallenge(), steeringScript(), &points);
    std::string error;
    WindowWatch watch(WatchedRun::open(recording, scoringChallenge(), error), "Ana");
    ASSERT_EQ(error, "");
    Screen window{1280, 720};
    DrawList list;
    Input input;
    watch.frame(input, window, 1.0f / 60, list);
    ASSERT_NE(caption(list), nullptr);
    EXPECT_NE(caption(list)->text.find("WATCHING Ana  -  1x"), std::string::npos) << caption(list)->text;
    EXPECT_GT(list.items.size(), 2u) << "the battle is drawn under the caption";

    input.keyDown("key:Space");
    watch.frame(input, window, 1.0f / 60, list);
    input.endFrame();
    EXPECT_TRUE(watch.fast());
    EXPECT_NE(caption(list)->text.find("4x"), std::string::npos);
    int frames = 0;
    // The limit turns a run that never finishes into a failed assertion below instead of a hang.
    while (!watch.run().finished() && frames < 10000) {
        watch.frame(input, window, 1.0f / 60, list);
        ++frames;
    }
    ASSERT_TRUE(watch.run().finished());
    EXPECT_NE(caption(list)->text.find(std::to_string(points) + " POINTS"), std::string::npos)
        << caption(list)->text;
    EXPECT_FALSE(watch.over()) << "the end stays on the screen until the player leaves";
    input.setBackPressed();
    watch.frame(input, window, 1.0f / 60, list);
    EXPECT_TRUE(watch.over());
}

} // namespace
} // namespace radarline
