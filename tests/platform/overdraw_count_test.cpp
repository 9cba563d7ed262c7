#include "platform/sdl/OverdrawCount.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

DrawCircle disc(Color color) {
    DrawCircle circle;
    circle.radius = 10;
    circle.width = 0;
    circle.color = color;
    return circle;
}

// Only what lies inside the rectangles drawn again counts, summed over rectangles, and items that
// look alike make one row whatever their place in the list.
TEST(OverdrawCount, CountsItemsInsideTheRedrawnRectanglesByLook) {
    const Color green{0, 200, 0, 255};
    DrawList list;
    // A cached layer fills the union of its items' boxes once, however many items it holds.
    list.items = {disc(green), DrawLine{},  disc(green),   DrawLayerBegin{7},
                  disc(green), disc(green), DrawLayerEnd{}};
    const std::vector<PixelRect> bounds{
        {0, 0, 10, 10}, {100, 100, 110, 110}, {5, 0, 25, 10}, {}, {20, 0, 25, 10}, {22, 0, 30, 10}, {}};
    // Two rectangles: the first disc's box lies half in the first; the line lies in neither.
    const std::vector<PixelRect> redrawn{{5, 0, 15, 10}, {20, 0, 30, 10}};
    OverdrawCount count;
    count.add(list, bounds, redrawn);
    count.add(list, bounds, redrawn);
    const std::vector<std::string> rows = count.report(5);
    ASSERT_EQ(rows.size(), 4u);
    // 200 pixels drawn again a frame; the discs' boxes: 50 + (100 + 50) inside them, the layer's 100.
    EXPECT_NE(rows[0].find("2 frames drawn, 200 pixels drawn again a frame, items' boxes inside them 300 "
                           "(1.50 times"),
              std::string::npos)
        << rows[0];
    EXPECT_NE(rows[1].find("200 disc 0,200,0,255"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("130 disc 0,200,0,255 (in a layer)"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("100 layer 1"), std::string::npos) << rows[3];
}

} // namespace
} // namespace radarline
