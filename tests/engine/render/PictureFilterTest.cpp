#include "engine/render/PictureFilter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace radarline {
namespace {

constexpr Color kGreen{120, 255, 140, 255};
constexpr Color kDimGreen{50, 150, 75, 255};
constexpr Color kGlass{3, 14, 7, 255};
constexpr Color kMissile{255, 120, 60, 255};
constexpr Color kPulse{190, 120, 255, 255};

// A frame's worth of the kinds of items the game draws.
DrawList sampleList() {
    DrawList list;
    list.clear = kGlass;
    list.add(DrawLine{{0, 0}, {100, 0}, 2, kGreen, Blend::Add});
    list.add(DrawCircle{{50, 50}, 5, 0, kMissile, Blend::Add});
    list.add(DrawPolygon{{{0, 0}, {10, 0}, {0, 10}}, true, 1, kDimGreen, Blend::Alpha});
    list.add(DrawGradientFan{
        {0, 0}, {{100, 0}, {0, 100}}, {kGreen.withAlpha(0.4f), kGreen.withAlpha(0)}, Blend::Add});
    list.add(DrawRect{{0, 0}, {1920, 1080}, Color{4, 18, 9, 225}, kDimGreen, 2});
    list.add(DrawText{"FIRE", {0, 0}, {100, 40}, 20, kGreen});
    // A bright disc over most of the screen: a flash.
    list.add(DrawCircle{{960, 540}, 700, 0, Color{255, 240, 190, 200}, Blend::Add});
    return list;
}

std::vector<Color> coloursOf(const DrawList& list) {
    std::vector<Color> out{list.clear};
    for (const DrawItem& item : list.items) {
        std::visit(
            [&out](const auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, DrawGradientFan>) {
                    out.insert(out.end(), i.colors.begin(), i.colors.end());
                } else if constexpr (std::is_same_v<T, DrawRect>) {
                    out.push_back(i.fill);
                    out.push_back(i.border);
                } else if constexpr (std::is_same_v<T, DrawImage>) {
                    out.push_back(i.tint);
                } else if constexpr (std::is_same_v<T, DrawLayerBegin> || std::is_same_v<T, DrawLayerEnd>) {
                    // Marks, no colour.
                } else {
                    out.push_back(i.color);
                }
            },
            item);
    }
    return out;
}

TEST(PictureFilter, TheDefaultOptionsLeaveTheListAsItIs) {
    DrawList list = sampleList();
    applyPictureOptions({}, Screen{}, list);
    EXPECT_EQ(coloursOf(list), coloursOf(sampleList()));
}

TEST(PictureFilter, TheColourSafeSchemeMakesFriendBlueAndFoeOrangeAndKeepsAlpha) {
    const Color green = schemeColour(ColourScheme::ColourSafe, kGreen.withAlpha(0.5f));
    EXPECT_GT(green.b, green.g);
    EXPECT_GT(green.g, green.r);
    EXPECT_EQ(green.a, kGreen.withAlpha(0.5f).a);
    const Color missile = schemeColour(ColourScheme::ColourSafe, kMissile);
    EXPECT_EQ(missile.r, 255);
    EXPECT_GT(missile.g, missile.b);
    // Violet would sit next to the blue: it turns yellowish, red and green above blue.
    const Color pulse = schemeColour(ColourScheme::ColourSafe, kPulse);
    EXPECT_GT(std::min(pulse.r, pulse.g), pulse.b);
    // Brightness stays: the brightest channel is kept.
    EXPECT_EQ(std::max({green.r, green.g, green.b}), 255);
}

TEST(PictureFilter, HighContrastBlackensTheDarksAndLiftsDimLines) {
    EXPECT_EQ(schemeColour(ColourScheme::HighContrast, kGlass), (Color{0, 0, 0, 255}));
    const Color dim = schemeColour(ColourScheme::HighContrast, kDimGreen);
    // Near-white: bright in every channel.
    EXPECT_GT(std::max({dim.r, dim.g, dim.b}), 240);
    EXPECT_GT(std::min({dim.r, dim.g, dim.b}), 180);
    const Color missile = schemeColour(ColourScheme::HighContrast, kMissile);
    EXPECT_EQ(missile.r, 255);
    EXPECT_LT(missile.b, 10);
}

TEST(PictureFilter, ReducedFlashingCapsGlowsAndLargeBrightItemsOnly) {
    DrawList list = sampleList();
    applyPictureOptions({ColourScheme::Phosphor, true}, Screen{1920, 1080}, list);
    const auto colours = coloursOf(list);
    const auto before = coloursOf(sampleList());
    // clear, line (glow), disc (glow), polygon, fan x2 (glow), rect fill, rect border, text, flash
    ASSERT_EQ(colours.size(), 10u);
    EXPECT_EQ(colours[1].a, 153);
    EXPECT_EQ(colours[2].a, 153);
    EXPECT_EQ(colours[3], before[3]);
    EXPECT_EQ(colours[4], before[4]); // already under the cap
    EXPECT_EQ(colours[6], before[6]); // a dark panel over the whole screen is no flash
    EXPECT_EQ(colours[8], before[8]);
    EXPECT_EQ(colours[9].a, 38);
    // Colours themselves stay.
    EXPECT_EQ(colours[1].g, kGreen.g);
}

} // namespace
} // namespace radarline
