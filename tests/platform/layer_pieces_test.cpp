#include "platform/sdl/LayerPieces.h"

#include <gtest/gtest.h>

#include <vector>

namespace radarline {
namespace {

constexpr int kTextureWidth = 64;
constexpr int kTextureHeight = 48;

struct Box {
    float left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
};

// The quads of a mesh, as boxes (each quad is four corners, the first top-left, the third bottom-right).
std::vector<Box> boxes(const TriangleMesh& mesh) {
    std::vector<Box> out;
    const auto& v = mesh.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        out.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y});
    }
    return out;
}

// A layer's picture inside `bounds`, premultiplied ARGB, nothing in it to begin with.
class Picture {
public:
    explicit Picture(SDL_Rect bounds)
        : bounds_(bounds),
          pixels_(static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h), 0) {}
    void fill(int left, int top, int right, int bottom, std::uint32_t argb) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                pixels_[static_cast<std::size_t>((y - bounds_.y) * bounds_.w + (x - bounds_.x))] = argb;
            }
        }
    }
    LayerPieces cut() const {
        LayerPieces pieces;
        pieces.build(bounds_, pixels_, kTextureWidth, kTextureHeight);
        return pieces;
    }
    // Cut from a texture that holds only the bounds' pixels.
    LayerPieces cutTrimmed() const {
        LayerPieces pieces;
        pieces.build(bounds_, pixels_, bounds_.w, bounds_.h, bounds_.x, bounds_.y);
        return pieces;
    }

private:
    SDL_Rect bounds_;
    std::vector<std::uint32_t> pixels_;
};

TEST(LayerPieces, EachCellIsLeftOutFilledOrCopiedAsItsPixelsAllow) {
    // Bounds that start and end off the 16-pixel grid: the cells still fall on it.
    Picture picture({10, 5, 40, 30});
    const std::uint32_t glass = 0xff061a0c;
    const std::uint32_t glow = 0x40102010;
    picture.fill(16, 16, 48, 32, glass);
    picture.fill(10, 16, 16, 32, glow);
    // One lit pixel in the bottom row's third cell, over glass in that cell's other pixels.
    picture.fill(32, 32, 48, 35, glass);
    picture.fill(40, 33, 41, 34, 0xff78ff8c);
    // A cell with colour bits but no coverage is as empty as one of zeros.
    picture.fill(16, 5, 32, 16, 0x00ffffff);

    const LayerPieces pieces = picture.cut();
    EXPECT_EQ(boxes(pieces.opaque()), (std::vector<Box>{{16, 16, 48, 32}})) << "two glass cells, one quad";
    ASSERT_EQ(pieces.opaque().vertices().size(), 4u);
    const SDL_Color c = pieces.opaque().vertices()[0].color;
    EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.a}), (std::vector<int>{0x06, 0x1a, 0x0c, 0xff}));
    EXPECT_EQ(boxes(pieces.translucent()), (std::vector<Box>{{10, 16, 16, 32}}));
    EXPECT_EQ(pieces.translucent().vertices()[0].color.a, 0x40);
    EXPECT_EQ(boxes(pieces.copied()), (std::vector<Box>{{32, 32, 48, 35}}));
    // Copied pixels come from the same place in the texture.
    const SDL_Vertex& corner = pieces.copied().vertices()[2];
    EXPECT_FLOAT_EQ(corner.tex_coord.x, 48.0f / kTextureWidth);
    EXPECT_FLOAT_EQ(corner.tex_coord.y, 35.0f / kTextureHeight);
    // From a texture of the bounds alone, the same screen pixel is found from the bounds' corner.
    const LayerPieces trimmed = picture.cutTrimmed();
    EXPECT_EQ(boxes(trimmed.copied()), boxes(pieces.copied()));
    const SDL_Vertex& trimmedCorner = trimmed.copied().vertices()[2];
    EXPECT_FLOAT_EQ(trimmedCorner.tex_coord.x, (48.0f - 10) / 40);
    EXPECT_FLOAT_EQ(trimmedCorner.tex_coord.y, (35.0f - 5) / 30);
}

TEST(LayerPieces, RunsBreakWhereTheColourOrTheKindChanges) {
    Picture picture({0, 0, 64, 16});
    picture.fill(0, 0, 32, 16, 0xff102030);
    picture.fill(32, 0, 48, 16, 0xff102031);
    picture.fill(48, 0, 64, 16, 0xff102031);
    picture.fill(50, 3, 51, 4, 0xffffffff);
    const LayerPieces pieces = picture.cut();
    EXPECT_EQ(boxes(pieces.opaque()), (std::vector<Box>{{0, 0, 32, 16}, {32, 0, 48, 16}}));
    EXPECT_EQ(boxes(pieces.copied()), (std::vector<Box>{{48, 0, 64, 16}}));
    EXPECT_TRUE(pieces.translucent().empty());
}

TEST(LayerPieces, NothingToShowGivesNoPieces) {
    EXPECT_TRUE(Picture({3, 3, 20, 20}).cut().copied().empty());
    LayerPieces none;
    none.build({0, 0, 0, 0}, {}, kTextureWidth, kTextureHeight);
    EXPECT_TRUE(none.opaque().empty() && none.translucent().empty() && none.copied().empty());
    // Fewer pixels than the bounds promise are not read past.
    std::vector<std::uint32_t> few(10, 0xffffffff);
    none.build({0, 0, 16, 16}, few, kTextureWidth, kTextureHeight);
    EXPECT_TRUE(none.opaque().empty() && none.copied().empty());
}

} // namespace
} // namespace radarline
