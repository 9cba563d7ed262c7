#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"

#include <gtest/gtest.h>

#include <variant>

namespace radarline {
namespace {

// A label with a backing draws its plate first, under the text and round all of it, at the 12 dp
// floor's size too; one without draws the text alone.
TEST(UiTextBacking, PlateLiesUnderTheWholeText) {
    TextLabel label("Need one missile to destroy aircraft.");
    label.fontSize = 30;
    label.bold = true;
    UiPaintState state;
    state.rect = {{100, 100}, {1200, 142}};
    state.scale = 1;
    state.minTextSize = 36;

    DrawList plain;
    label.paint(state, plain);
    ASSERT_EQ(plain.items.size(), 1u);

    label.backing = {2, 10, 5, 225};
    DrawList backed;
    label.paint(state, backed);
    ASSERT_EQ(backed.items.size(), 2u);
    const auto* plate = std::get_if<DrawRect>(&backed.items[0]);
    const auto* text = std::get_if<DrawText>(&backed.items[1]);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(plate->fill, label.backing);
    EXPECT_FLOAT_EQ(text->size, 36);
    const Rect drawn = TextMeasure::drawnRect(*text);
    EXPECT_LT(plate->min.x, drawn.min.x);
    EXPECT_GT(plate->max.x, drawn.max.x);
    EXPECT_LE(plate->min.y, drawn.min.y);
    EXPECT_GE(plate->max.y, drawn.max.y);
    // As wide as the text, not its box.
    EXPECT_GT(plate->min.x, state.rect.min.x);
    EXPECT_LT(plate->max.x, state.rect.max.x);
}

} // namespace
} // namespace radarline
