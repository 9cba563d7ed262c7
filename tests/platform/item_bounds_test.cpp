/*
 * Checks that the bounds computed for a draw item agree with what the software canvas really
 * paints. Each item is drawn alone on a black screen, the painted pixels are gathered into a box,
 * and that box is compared with itemBounds in both directions: no pixel may fall outside, and the
 * bounds may not be much larger than the ink. The second test covers items without bounds of their
 * own and coordinates that are not finite.
 */
#include "platform/sdl/ItemBounds.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace radarline {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Color kClear{0, 0, 0, 255};
constexpr Color kInk{255, 255, 255, 255};

// Every pixel an item alone puts on the screen lies inside its bounds, fringe and corners included.
TEST(ItemBounds, HoldEveryPixelTheItemDraws) {
    auto picture = std::make_shared<Picture>();
    picture->width = 2;
    picture->height = 2;
    // Two by two pixels of four bytes each make 16; at 255 they are opaque white, so the picture
    // shows up on the black screen.
    picture->rgba.assign(16, 255);
    struct Case {
        const char* name;
        DrawItem item;
    };
    const std::vector<Case> cases{
        {"thin line", DrawLine{{20, 20}, {120, 70}, 0.6f, kInk}},
        {"thick line", DrawLine{{20, 20}, {120, 70}, 9, kInk}},
        {"disc", DrawCircle{{80, 60}, 17.3f, 0, kInk}},
        {"ring", DrawCircle{{80, 60}, 30, 4, kInk}},
        {"filled polygon", DrawPolygon{{{30, 30}, {130, 40}, {70, 100}}, true, 1, kInk}},
        // A sharp corner reaches out by its miter.
        {"polygon outline with a sharp corner", DrawPolygon{{{30, 30}, {130, 40}, {32, 44}}, false, 5, kInk}},
        {"gradient fan", DrawGradientFan{{80, 60}, {{140, 60}, {120, 100}, {80, 110}}, {kInk, kInk, kInk}}},
        {"rectangle with a border", DrawRect{{40.5f, 30.5f}, {100.2f, 80.7f}, kInk, kInk, 3}},
        {"picture", DrawImage{{50.3f, 40.6f}, {90.5f, 70.2f}, picture}},
        {"off the screen's edge", DrawCircle{{155, 5}, 20, 0, kInk}},
    };
    // The two drawers may colour edge pixels differently, so the same bounds have to hold for
    // both.
    for (const CanvasDrawer drawer : {CanvasDrawer::Sdl, CanvasDrawer::Raster}) {
        SCOPED_TRACE(drawer == CanvasDrawer::Sdl ? "SDL's software renderer" : "the game's own rasteriser");
        std::string error;
        auto canvas = SoftwareCanvas::create(kWidth, kHeight, &error, drawer);
        ASSERT_TRUE(canvas) << error;
        for (const Case& c : cases) {
            DrawList list;
            list.clear = kClear;
            list.items.push_back(c.item);
            canvas->draw(list);
            const std::vector<std::uint8_t> pixels = canvas->rgba();
            const PixelRect bounds = itemBounds(c.item, kWidth, kHeight);
            int ink = 0;
            int outside = 0;
            // Starts inside out, with left and top at their largest and right and bottom at 0, so
            // that the first painted pixel sets all four sides.
            PixelRect inkBox{kWidth, kHeight, 0, 0};
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const std::size_t i =
                        (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                    // Anything not fully black counts as ink, so even a faint edge pixel must lie
                    // within the bounds. Alpha is left out, since the cleared screen is opaque
                    // already.
                    if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) {
                        continue;
                    }
                    ++ink;
                    // Right and bottom are one past the last pixel, as in the bounds: a single
                    // pixel at x 5 gives left 5 and right 6.
                    inkBox = {std::min(inkBox.left, x), std::min(inkBox.top, y),
                              std::max(inkBox.right, x + 1), std::max(inkBox.bottom, y + 1)};
                    const bool in =
                        x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
                    outside += in ? 0 : 1;
                }
            }
            // Without ink the check for pixels outside would pass whatever the bounds were.
            EXPECT_GT(ink, 0) << c.name << " drew nothing, so it shows nothing";
            EXPECT_EQ(outside, 0) << c.name;
            // Bounds far larger than the ink would cost redrawing for nothing; a stroke's corner may reach
            // out the furthest.
            constexpr int kSlack = 16;
            EXPECT_LE(inkBox.left - bounds.left, kSlack) << c.name;
            EXPECT_LE(inkBox.top - bounds.top, kSlack) << c.name;
            EXPECT_LE(bounds.right - inkBox.right, kSlack) << c.name;
            EXPECT_LE(bounds.bottom - inkBox.bottom, kSlack) << c.name;
        }
    }
}

TEST(ItemBounds, AreNothingForMarksAndTheWholeScreenForNonNumbers) {
    EXPECT_TRUE(itemBounds(DrawLayerBegin{7}, kWidth, kHeight).empty());
    EXPECT_TRUE(itemBounds(DrawLayerEnd{}, kWidth, kHeight).empty());
    EXPECT_TRUE(itemBounds(DrawText{"text", {0, 0}, {50, 20}, 16, kInk}, kWidth, kHeight).empty())
        << "text is measured by the renderer, which knows the font";
    const PixelRect whole{0, 0, kWidth, kHeight};
    // No box can be worked out from NaN or infinity, so the answer is the whole screen: too much
    // redrawn rather than too little.
    EXPECT_EQ(itemBounds(DrawLine{{NAN, 1}, {2, 3}, 1, kInk}, kWidth, kHeight), whole);
    EXPECT_EQ(itemBounds(DrawCircle{{1, 1}, INFINITY, 0, kInk}, kWidth, kHeight), whole);
}

} // namespace
} // namespace radarline
