#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/RasterRenderer.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace radarline {
namespace {

constexpr Color kClear{10, 20, 30, 255};
constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface makeSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// The largest difference of any colour channel between two surfaces of the same size.
int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int largest = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const std::uint32_t p = pixelAt(a, x, y);
            const std::uint32_t q = pixelAt(b, x, y);
            for (int shift : {0, 8, 16}) {
                largest = std::max(largest, std::abs(static_cast<int>((p >> shift) & 0xff) -
                                                     static_cast<int>((q >> shift) & 0xff)));
            }
        }
    }
    return largest;
}

// A frame like a battle's: a still scope kept as a layer (translucent glass, an added glow), a
// sweep's fan turning over it, a moving blip and a label.
DrawList battleLike(int frame) {
    DrawList list;
    list.clear = kClear;
    list.add(DrawLayerBegin{1});
    list.add(DrawCircle{{80, 60}, 50, 0, Color{20, 80, 40, 200}});
    list.add(DrawCircle{{80, 60}, 30, 2, Color{60, 160, 90, 255}});
    list.add(DrawCircle{{80, 60}, 20, 0, Color{120, 255, 140, 40}, Blend::Add});
    list.add(DrawLayerEnd{});
    const float a = static_cast<float>(frame) * 0.2f;
    DrawGradientFan fan{{80, 60}, {}, {}, Blend::Add};
    for (int i = 0; i <= 12; ++i) {
        const float t = a + static_cast<float>(i) * 0.1f;
        fan.rim.push_back({80 + 50 * std::cos(t), 60 + 50 * std::sin(t)});
        fan.colors.push_back(Color{120, 255, 140, static_cast<std::uint8_t>(110 - i * 9)});
    }
    list.add(fan);
    list.add(DrawCircle{{20.0f + static_cast<float>(frame) * 7, 100}, 4, 0, Color{255, 200, 80, 255}});
    list.add(DrawText{"HITS " + std::to_string(frame), {100, 90}, {158, 118}, 14, Color{200, 255, 210, 255}});
    return list;
}

TEST(RasterRenderer, DrawingOnlyWhatChangedGivesTheFrameDrawingItWholeGives) {
    // One renderer draws by changes into its surface; another draws the same frames whole. Their
    // layers go through the same steps (drawn straight, into the picture, shown from it), so every
    // frame must match to the last bit, whatever the damage was.
    Surface changed = makeSurface(kWidth, kHeight);
    Surface whole = makeSurface(kWidth, kHeight);
    ASSERT_TRUE(changed && whole);
    RasterRenderer byChanges([&] { return changed.get(); });
    RasterRenderer everything([&] { return whole.get(); });
    byChanges.redrawChangesOnly();
    long long redrawn = 0;
    for (int frame = 0; frame < 8; ++frame) {
        const DrawList list = battleLike(frame);
        byChanges.draw(list, kWidth, kHeight);
        everything.draw(list, kWidth, kHeight);
        ASSERT_EQ(largestDifference(*changed, *whole), 0) << "frame " << frame;
        if (frame > 2) {
            for (const PixelRect& rect : byChanges.lastDamage()) {
                redrawn += rect.area();
            }
        }
    }
    EXPECT_LT(redrawn, 5LL * kWidth * kHeight * 3 / 4)
        << "later frames should draw only a part of the screen";
    EXPECT_EQ(byChanges.layers().renders(), 1) << "the still scope is drawn into its picture once";
}

TEST(RasterRenderer, ANewImageOfTheSameSizeIsDrawnWhole) {
    // A window's image made again (resized back, shown anew) holds nothing drawn, and may come as
    // another surface or as the same one over new pixels.
    std::vector<std::uint32_t> before(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint32_t> after(before.size(), 0xffff00ffu);
    Surface image(SDL_CreateRGBSurfaceWithFormatFrom(before.data(), kWidth, kHeight, 32, kWidth * 4,
                                                     SDL_PIXELFORMAT_ARGB8888));
    Surface other = makeSurface(kWidth, kHeight);
    Surface reference = makeSurface(kWidth, kHeight);
    ASSERT_TRUE(image && other && reference);
    SDL_FillRect(other.get(), nullptr, 0xffff00ffu);
    SDL_Surface* current = image.get();
    RasterRenderer renderer([&] { return current; });
    RasterRenderer whole([&] { return reference.get(); });
    renderer.redrawChangesOnly();
    int frame = 0;
    auto next = [&] {
        renderer.draw(battleLike(frame), kWidth, kHeight);
        whole.draw(battleLike(frame), kWidth, kHeight);
        ++frame;
    };
    for (int i = 0; i < 4; ++i) {
        next();
    }
    image->pixels = after.data();
    next();
    EXPECT_EQ(largestDifference(*image, *reference), 0) << "the same surface over new pixels";
    current = other.get();
    next();
    EXPECT_EQ(largestDifference(*other, *reference), 0) << "another surface";
}

TEST(RasterRenderer, ALayerShownFromItsPictureLooksAsDrawnStraight) {
    Surface surface = makeSurface(kWidth, kHeight);
    ASSERT_TRUE(surface);
    RasterRenderer renderer([&] { return surface.get(); });
    DrawList list;
    list.clear = kClear;
    // Something under the layer, so the picture is blended over more than the clear colour.
    list.add(DrawRect{{0, 0}, {80, 120}, Color{200, 40, 40, 255}});
    list.add(DrawLayerBegin{7});
    list.add(DrawCircle{{80, 60}, 45, 0, Color{20, 80, 40, 160}});
    list.add(DrawCircle{{80, 60}, 30, 3, Color{60, 160, 90, 255}});
    list.add(DrawCircle{{80, 60}, 25, 0, Color{120, 255, 140, 90}, Blend::Add});
    list.add(DrawText{"SCOPE", {40, 50}, {120, 70}, 16, Color{255, 255, 255, 200}, HAlign::Centre});
    list.add(DrawLayerEnd{});
    renderer.draw(list, kWidth, kHeight);
    Surface straight = makeSurface(kWidth, kHeight);
    SDL_BlitSurface(surface.get(), nullptr, straight.get(), nullptr);
    renderer.draw(list, kWidth, kHeight);
    renderer.draw(list, kWidth, kHeight);
    ASSERT_EQ(renderer.layers().renders(), 1);
    EXPECT_LE(largestDifference(*surface, *straight), 2) << "premultiplied colour rounds, and no more";
}

TEST(RasterRenderer, TrianglesThatShareAnEdgeShowNoSeam) {
    Surface surface = makeSurface(kWidth, kHeight);
    ASSERT_TRUE(surface);
    RasterRenderer renderer([&] { return surface.get(); });
    DrawList list;
    list.clear = Color{0, 0, 0, 255};
    // Translucent: a pixel filled twice along a diagonal, or left out, would stand out.
    const Color ink{200, 100, 50, 100};
    list.add(DrawPolygon{{{10, 10}, {150, 10}, {150, 110}, {10, 110}}, true, 1, ink});
    // A fan whose every corner has one colour: its inside must be one colour too.
    DrawGradientFan fan{{80, 60}, {}, {}, Blend::Add};
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) * 0.157f;
        fan.rim.push_back({80 + 30 * std::cos(t), 60 + 30 * std::sin(t)});
        fan.colors.push_back(Color{0, 0, 255, 80});
    }
    list.add(fan);
    renderer.draw(list, kWidth, kHeight);
    const std::uint32_t square = pixelAt(*surface, 30, 30);
    const std::uint32_t disc = pixelAt(*surface, 80, 60);
    EXPECT_NE(square, disc);
    int odd = 0;
    for (int y = 12; y < 108; ++y) {
        for (int x = 12; x < 148; ++x) {
            const double d = std::hypot(x + 0.5 - 80, y + 0.5 - 60);
            const std::uint32_t p = pixelAt(*surface, x, y);
            if (d < 27) {
                odd += p == disc ? 0 : 1;
            } else if (d > 31) {
                odd += p == square ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(odd, 0);
}

TEST(RasterRenderer, KeepsWithinTheSurfaceWhateverTheCoordinates) {
    // Rows padded past their pixels: the padding must stay as it was.
    constexpr int kPitchPixels = kWidth + 8;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPitchPixels) * kHeight, 0xdeadbeefu);
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kPitchPixels * 4,
                                                       SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    RasterRenderer renderer([&] { return surface.get(); });
    DrawList list;
    list.clear = kClear;
    const float huge = 1e30f;
    const float nan = std::nanf("");
    list.add(DrawPolygon{{{-huge, -huge}, {huge, -10}, {10, huge}}, true, 1, Color{255, 0, 0, 128}});
    list.add(DrawLine{{-1e7f, 60}, {1e7f, 61}, 5, Color{0, 255, 0, 255}});
    list.add(DrawCircle{{80, 60}, 1e6f, 3, Color{0, 0, 255, 255}});
    list.add(DrawGradientFan{{nan, 5}, {{10, 10}, {20, 30}}, {Color{}, Color{}}});
    list.add(DrawRect{{-5, -5}, {500, 500}, Color{0, 0, 0, 0}, Color{255, 255, 255, 255}, 2});
    list.add(DrawText{"off the screen", {-500, -500}, {-400, -480}, 20, Color{255, 255, 255, 255}});
    auto picture = std::make_shared<Picture>();
    picture->width = 2;
    picture->height = 2;
    picture->rgba.assign(16, 255);
    list.add(DrawImage{{-100, -100}, {300, 300}, picture});
    renderer.draw(list, kWidth, kHeight);
    int padding = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = kWidth; x < kPitchPixels; ++x) {
            padding += pixels[static_cast<std::size_t>(y) * kPitchPixels + x] == 0xdeadbeefu ? 1 : 0;
        }
    }
    EXPECT_EQ(padding, 8 * kHeight);
    EXPECT_EQ(pixels[0], 0xffffffffu) << "the stretched white picture covers the screen last";
}

TEST(RasterRenderer, DrawsOnlyIntoSurfacesOfItsOwnLayout) {
    Surface argb = makeSurface(8, 8, SDL_PIXELFORMAT_ARGB8888);
    Surface xrgb = makeSurface(8, 8, SDL_PIXELFORMAT_RGB888);
    Surface abgr = makeSurface(8, 8, SDL_PIXELFORMAT_ABGR8888);
    Surface small = Surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_TRUE(RasterRenderer::canDrawInto(argb.get()));
    EXPECT_TRUE(RasterRenderer::canDrawInto(xrgb.get()));
    EXPECT_FALSE(RasterRenderer::canDrawInto(abgr.get()));
    EXPECT_FALSE(RasterRenderer::canDrawInto(small.get()));
    EXPECT_FALSE(RasterRenderer::canDrawInto(nullptr));
    // Handed a surface it cannot draw into, it draws nothing and says it drew nothing.
    RasterRenderer renderer([&] { return abgr.get(); });
    renderer.draw(battleLike(0), 8, 8);
    EXPECT_TRUE(renderer.lastDamage().empty());
}

// The list with its shapes moved by (dx, dy) pixels; texts stay on their whole pixels.
DrawList moved(DrawList list, float dx, float dy) {
    const Vec2 by{dx, dy};
    for (DrawItem& item : list.items) {
        if (auto* circle = std::get_if<DrawCircle>(&item)) {
            circle->centre = circle->centre + by;
        } else if (auto* fan = std::get_if<DrawGradientFan>(&item)) {
            fan->centre = fan->centre + by;
            for (Vec2& p : fan->rim) {
                p = p + by;
            }
        }
    }
    return list;
}

TEST(RasterRenderer, LooksLikeSdlsSoftwareRendererWhereBothSampleAlike) {
    // OpenGL, and this rasteriser, fill a pixel by its centre; SDL's software renderer samples half a
    // pixel off it. With SDL's shapes moved by that half pixel the two fill the same pixels but for a
    // few on the edges and in the glyphs (each its own rounding), and blend alike to within a step.
    auto sdl = SoftwareCanvas::create(kWidth, kHeight, nullptr, CanvasDrawer::Sdl);
    auto raster = SoftwareCanvas::create(kWidth, kHeight, nullptr, CanvasDrawer::Raster);
    ASSERT_TRUE(sdl && raster);
    sdl->draw(moved(battleLike(3), 0.5f, -0.5f));
    raster->draw(battleLike(3));
    const std::vector<std::uint8_t> a = sdl->rgb();
    const std::vector<std::uint8_t> b = raster->rgb();
    ASSERT_EQ(a.size(), b.size());
    long long total = 0;
    int far = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        total += d;
        far += d > 24 ? 1 : 0;
    }
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(a.size()), 1.5);
    EXPECT_LT(far, static_cast<int>(a.size() / 200));
}

TEST(PixelBlend, MatchesTheBlendsWorkedInFullPrecision) {
    // Every source alpha over a spread of colours: within half a step of the exact blend.
    for (std::uint32_t a = 0; a <= 255; a += 5) {
        for (std::uint32_t s = 0; s <= 255; s += 51) {
            for (std::uint32_t d = 0; d <= 255; d += 15) {
                const std::uint32_t dst = pixel_blend::pack(255, d, d, d);
                const std::uint32_t over = pixel_blend::over(dst, s, s, s, a);
                const double exact = (s * a + d * (255.0 - a)) / 255.0;
                ASSERT_LE(std::abs(static_cast<double>((over >> 8) & 0xff) - exact), 0.5)
                    << a << " " << s << " " << d;
                ASSERT_EQ(over >> 24, 255u);
                const std::uint32_t added = pixel_blend::add(dst, s, s, s, a);
                ASSERT_EQ(added & 0xff, std::min(255u, d + (s * a + 127) / 255)) << a << " " << s << " " << d;
                // A premultiplied picture brighter than its coverage (added light) holds at 255.
                const std::uint32_t picture = pixel_blend::pack(a, s, s, s);
                const std::uint32_t shown = pixel_blend::premultipliedOver(dst, picture);
                const double exactShown = std::min(255.0, s + d * (255.0 - a) / 255.0);
                ASSERT_LE(std::abs(static_cast<double>(shown & 0xff) - exactShown), 0.5)
                    << a << " " << s << " " << d;
            }
        }
    }
}

} // namespace
} // namespace radarline
