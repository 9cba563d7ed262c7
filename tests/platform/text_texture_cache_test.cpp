/*
 * Checks the cache that turns strings into SDL textures: which requests share a texture, that the
 * number of entries stays bounded, and that empty text or an unusable font yields a null texture.
 * The fixture draws into a small surface in memory, so no window is needed. A cache is local to
 * its test and so is gone before TearDown() destroys the renderer it was given.
 */
#include "platform/sdl/EmbeddedFont.h"
#include "platform/sdl/TextTextureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace radarline {
namespace {

class TextCache : public testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextCache, ReusesTexturesAndStaysWithinItsBound) {
    TextTextureCache cache(*renderer_, embedded::kEmbeddedFont);
    ASSERT_TRUE(cache.fontAvailable());
    const auto first = cache.get("Hits 12", 20, false, HAlign::Left);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_NEAR(first.height, 20, 2) << "the size asked for is the line height";
    EXPECT_EQ(cache.get("Hits 12", 20, false, HAlign::Right).texture, first.texture)
        << "one line looks the same whatever its alignment";
    EXPECT_NE(cache.get("Hits 12", 20, true, HAlign::Left).texture, first.texture);
    EXPECT_NE(cache.get("Hits 12", 30, false, HAlign::Left).texture, first.texture);

    // Fifty more distinct strings than the limit, so the cache has to drop entries on the way.
    for (int i = 0; i < static_cast<int>(TextTextureCache::kMaxEntries) + 50; ++i) {
        cache.get("score " + std::to_string(i), 16, false, HAlign::Left);
    }
    EXPECT_LE(cache.size(), TextTextureCache::kMaxEntries);
    // The oldest went; asking again renders it afresh rather than handing back a destroyed texture.
    const auto again = cache.get("Hits 12", 20, false, HAlign::Left);
    ASSERT_NE(again.texture, nullptr);
    Uint32 format = 0;
    // SDL returns 0 for a texture it recognises and a negative value otherwise.
    EXPECT_EQ(SDL_QueryTexture(again.texture, &format, nullptr, nullptr, nullptr), 0);
}

TEST_F(TextCache, EmptyTextAndMissingFontGiveNoTexture) {
    TextTextureCache cache(*renderer_, embedded::kEmbeddedFont);
    EXPECT_EQ(cache.get("", 20, false, HAlign::Left).texture, nullptr);

    // Four bytes that are no font: construction must still succeed, and get() then answers with a
    // null texture.
    const unsigned char notAFont[] = {1, 2, 3, 4};
    TextTextureCache broken(*renderer_, notAFont);
    EXPECT_FALSE(broken.fontAvailable());
    EXPECT_EQ(broken.get("text", 20, false, HAlign::Left).texture, nullptr);
}

} // namespace
} // namespace radarline
