#include "engine/ui/TextMeasure.h"
#include "platform/sdl/EmbeddedFont.h"
#include "platform/sdl/TextTextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

namespace radarline {
namespace {

// The engine's measure of a text against what the window's font renderer draws: never narrower by more
// than 2 pixels (a layout checked with it does not overflow on the screen), and not so much wider that
// a fit is refused (15% at most, at the smallest sizes, where hinting narrows the glyphs most). A font
// other than the one the advances were made from fails here.
TEST(TextMeasure, MatchesWhatTheWindowDraws) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        TextTextureCache cache(*renderer, embedded::kEmbeddedFont);
        ASSERT_TRUE(cache.fontAvailable());
        const char* texts[] = {"SEND SCORE",
                               "MISSILE SPEED",
                               "SIGNED IN AS Ana",
                               "every step 1000 W, sold back",
                               "AFTER-ACTION REPORT",
                               "0.00",
                               "Day 17",
                               "WWWWiiii",
                               "Žaba × ± —",
                               "x"};
        for (const char* text : texts) {
            for (int size : {12, 24, 36, 58, 91}) {
                for (bool bold : {false, true}) {
                    const auto drawn = cache.get(text, size, bold, HAlign::Left);
                    ASSERT_NE(drawn.texture, nullptr);
                    const float measured = TextMeasure::lineWidth(text, static_cast<float>(size), bold);
                    const auto shown = static_cast<float>(drawn.width);
                    const std::string what =
                        std::string(text) + " at " + std::to_string(size) + (bold ? " bold" : "");
                    EXPECT_GE(measured + 2, shown) << what;
                    EXPECT_LE(measured, shown * 1.15f + 4) << what;
                }
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Wrapped lines break at spaces and fit the width; a word longer than a line is broken inside it.
TEST(TextMeasure, WrapsAtSpacesWithinTheWidth) {
    const float width = TextMeasure::lineWidth("SIGNED IN", 20, false) + 1;
    const auto lines = TextMeasure::lines("SIGNED IN AS Ana\nOK", 20, false, width);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SIGNED IN");
    EXPECT_EQ(lines[1], "AS Ana");
    EXPECT_EQ(lines[2], "OK");
    for (const std::string& line : TextMeasure::lines("ABCDEFGHIJKLMNOP", 20, false, width)) {
        EXPECT_LE(TextMeasure::lineWidth(line, 20, false), width) << line;
    }
    // A box narrower than any character, and bytes that are no UTF-8: one character a line, none lost.
    const auto narrow = TextMeasure::lines("\xff\xc3 \xe2\x88\x92"
                                           "ab",
                                           20, true, 1);
    ASSERT_EQ(narrow.size(), 5u);
    EXPECT_EQ(narrow[2], "\xe2\x88\x92");
    EXPECT_EQ(narrow[4], "b");

    DrawText item;
    item.text = "OK";
    item.min = {0, 0};
    item.max = {100, 40};
    item.size = 20;
    item.hAlign = HAlign::Right;
    item.vAlign = VAlign::Top;
    const Rect r = TextMeasure::drawnRect(item);
    EXPECT_FLOAT_EQ(r.max.x, 100);
    EXPECT_FLOAT_EQ(r.max.y, 40);
    EXPECT_FLOAT_EQ(r.min.y, 20);
    EXPECT_NEAR(r.width(), TextMeasure::lineWidth("OK", 20, false), 1e-3);
}

} // namespace
} // namespace radarline
