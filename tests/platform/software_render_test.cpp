/*
 * Draws small lists of shapes and text in memory and checks chosen pixels, so rendering is tested
 * without a window. The same cases run once for each of the two drawers: a test fills the list,
 * calls render(), then reads colours through at() or counts changed pixels through inkIn(). Most
 * expectations stay a pixel or more away from an edge, where the drawers may round differently.
 * The second fixture writes pictures to a temporary folder and reads them back, and checks how
 * failures are reported. The last test is disabled by default and only produces a sample picture.
 */
#include "PngRead.h"
#include "platform/screenshot/SoftwareScreenshot.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace radarline {
namespace {

constexpr Color kClear{10, 20, 30, 255};

// The channels are int rather than bytes, so that a failed comparison prints numbers and not
// characters.
struct Pixel {
    int r, g, b;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

// Draws on a small canvas and reads pixels back in the draw list's own axes (origin bottom-left), with
// each software renderer: SDL's, and the game's own rasteriser that draws the window without a GPU.
class SoftwareRender : public testing::TestWithParam<CanvasDrawer> {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 80;

    void SetUp() override {
        std::string error;
        canvas_ = SoftwareCanvas::create(kWidth, kHeight, &error, GetParam());
        ASSERT_TRUE(canvas_) << error;
        list_.clear = kClear;
    }

    // at() and inkIn() read the copy taken here, so call this again after each change to the list
    // or they still see the previous picture.
    void render() {
        canvas_->draw(list_);
        pixels_ = canvas_->rgba();
    }

    // Turns a height counted from the bottom into a row counted from the top. For (30, 50) the row
    // is 80 - 1 - 50 = 29 and the index is (29 * 120 + 30) * 4 = 14040. There is no range check: x
    // must be within 0..119 and yUp within 0..79.
    Pixel at(int x, int yUp) const {
        const int row = kHeight - 1 - yUp;
        const std::size_t i = (static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    bool isClear(Pixel p) const { return p == Pixel{kClear.r, kClear.g, kClear.b}; }
    // How many pixels differ from the clear colour inside [x0, x1) x [y0, y1).
    int inkIn(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // The comparison is exact, so even a faintly covered edge pixel counts as ink.
                count += isClear(at(x, y)) ? 0 : 1;
            }
        }
        return count;
    }

    std::unique_ptr<SoftwareCanvas> canvas_;
    DrawList list_;
    // Four bytes a pixel, top row first; empty until the first render().
    std::vector<std::uint8_t> pixels_;
};

TEST_P(SoftwareRender, DrawsDiscLineAndTextWhereTheListPutsThem) {
    list_.add(DrawCircle{{30, 50}, 14, 0, Color{200, 40, 40, 255}});
    list_.add(DrawLine{{60, 10}, {110, 10}, 4, Color{0, 255, 0, 255}});
    list_.add(DrawText{
        "Hi 42", {60, 40}, {118, 75}, 24, Color{255, 255, 255, 255}, HAlign::Centre, VAlign::Middle});
    render();

    EXPECT_EQ(at(30, 50), (Pixel{200, 40, 40}));
    EXPECT_EQ(at(30, 62), (Pixel{200, 40, 40})) << "inside the disc, above its centre";
    // 16 above the centre, so two pixels beyond the radius of 14.
    EXPECT_TRUE(isClear(at(30, 66))) << "just outside the disc";
    // A picture drawn upside down would put the disc's centre near 80 - 50 = 30, so this pixel
    // would be filled.
    EXPECT_TRUE(isClear(at(30, 30))) << "the disc sits at y = 50 counted from the bottom, not from the top";
    EXPECT_EQ(at(85, 10), (Pixel{0, 255, 0}));
    // The axis is at y = 10 and half the width is 2, so the stroke ends at 12.
    EXPECT_TRUE(isClear(at(85, 14))) << "a line 4 pixels wide ends two pixels from its axis";
    EXPECT_TRUE(isClear(at(kWidth - 1, kHeight - 1)));
    EXPECT_TRUE(isClear(at(0, 0)));
    // Without a font the ink count below would fail for a reason that has nothing to do with
    // placement.
    ASSERT_TRUE(canvas_->textAvailable());
    EXPECT_GT(inkIn(60, 40, 118, 75), 40);
}

TEST_P(SoftwareRender, DiscEdgesFadeInsteadOfStepping) {
    list_.clear = Color{0, 0, 0, 255};
    list_.add(DrawCircle{{60, 40}, 30, 0, Color{255, 255, 255, 255}});
    render();
    // Somewhere along the rim between 45 degrees and straight up, pixels are partly covered.
    int partial = 0;
    // The area holds the upper right part of the rim, from (60, 70) at the top down to about (84,
    // 58).
    for (int x = 60; x < 85; ++x) {
        for (int y = 40; y < 72; ++y) {
            const int v = at(x, y).r;
            // White on black makes the red channel a measure of coverage. A stepped edge has only
            // 0 and 255 and would count nothing; the margins of 20 keep rounding near either end
            // from counting as a fade.
            partial += (v > 20 && v < 235) ? 1 : 0;
        }
    }
    EXPECT_GT(partial, 10);
}

TEST_P(SoftwareRender, RingIsHollowAndPolygonsFillOnlyTheirInside) {
    // A thickness of 0 fills the disc, as in the tests above; here 3 leaves a ring.
    list_.add(DrawCircle{{25, 40}, 18, 3, Color{255, 255, 0, 255}});
    // An L: the notch at the top right stays empty.
    list_.add(DrawPolygon{
        {{60, 10}, {110, 10}, {110, 30}, {80, 30}, {80, 70}, {60, 70}}, true, 1, Color{0, 0, 255, 255}});
    render();

    EXPECT_EQ(at(25 + 18, 40), (Pixel{255, 255, 0}));
    EXPECT_TRUE(isClear(at(25, 40))) << "an outline circle has no fill";
    // One point in the upright arm and one in the foot. The third, (95, 50), is inside the
    // polygon's bounding box but outside its outline, so filling the box would be caught.
    EXPECT_EQ(at(70, 60), (Pixel{0, 0, 255}));
    EXPECT_EQ(at(100, 20), (Pixel{0, 0, 255}));
    EXPECT_TRUE(isClear(at(95, 50))) << "the notch of a concave polygon";
}

TEST_P(SoftwareRender, PolygonOutlineAndRectBorder) {
    // Wide enough that half a pixel of rasteriser rounding cannot move the tested pixels off the stroke.
    list_.add(DrawPolygon{{{10, 10}, {50, 10}, {50, 50}, {10, 50}}, false, 4, Color{255, 0, 255, 255}});
    list_.add(DrawRect{{60, 10}, {110, 60}, Color{0, 80, 0, 255}, Color{255, 255, 255, 255}, 3});
    render();

    // The midpoints of the bottom and right edges; the centre checked after them must stay clear
    // because the polygon is not filled.
    EXPECT_EQ(at(30, 10), (Pixel{255, 0, 255}));
    EXPECT_EQ(at(50, 30), (Pixel{255, 0, 255}));
    EXPECT_TRUE(isClear(at(30, 30)));
    EXPECT_EQ(at(85, 35), (Pixel{0, 80, 0}));
    // x = 61 is within 3 pixels of the left edge at 60, so it has the border's colour and not the
    // fill's. A border growing outwards would colour x = 58 as well.
    EXPECT_EQ(at(61, 35), (Pixel{255, 255, 255})) << "the border lies inside the rectangle";
    EXPECT_TRUE(isClear(at(58, 35)));
}

TEST_P(SoftwareRender, AlphaBlendsOverAndAddSaturates) {
    list_.clear = Color{0, 0, 0, 255};
    list_.add(DrawCircle{{30, 40}, 20, 0, Color{255, 255, 255, 128}, Blend::Alpha});
    list_.add(DrawCircle{{80, 40}, 20, 0, Color{255, 0, 0, 255}, Blend::Add});
    list_.add(DrawCircle{{90, 40}, 20, 0, Color{0, 255, 0, 255}, Blend::Add});
    render();

    // White at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance of 2 leaves room
    // for rounding in the blend.
    EXPECT_NEAR(at(30, 40).r, 128, 2);
    EXPECT_EQ(at(65, 40), (Pixel{255, 0, 0}));
    // The red disc spans x = 60..100 and the green one 70..110, so 85 lies in both, 65 only in red
    // and 105 only in green. Plain alpha blending would leave the later green alone here.
    EXPECT_EQ(at(85, 40), (Pixel{255, 255, 0})) << "added colours sum in the overlap";
    EXPECT_EQ(at(105, 40), (Pixel{0, 255, 0}));
}

TEST_P(SoftwareRender, TextFollowsItsAlignment) {
    struct Case {
        HAlign h;
        VAlign v;
        // The quarter of the box (0..3: bottom-left, bottom-right, top-left, top-right) that holds the ink.
        int quarter;
    };
    const Case cases[] = {{HAlign::Left, VAlign::Bottom, 0},
                          {HAlign::Right, VAlign::Bottom, 1},
                          {HAlign::Left, VAlign::Top, 2},
                          {HAlign::Right, VAlign::Top, 3}};
    for (const Case& c : cases) {
        // All cases share one canvas and one list. Without emptying the list, the text of the
        // first case would still show in quarter 0 during the second.
        list_.clearAll();
        list_.add(DrawText{"ab", {0, 0}, {kWidth, kHeight}, 20, Color{255, 255, 255, 255}, c.h, c.v});
        render();
        const int halfW = kWidth / 2, halfH = kHeight / 2;
        for (int q = 0; q < 4; ++q) {
            // The low bit of q picks the right half and the next one the upper half: q = 2 starts
            // at (0, 40), q = 3 at (60, 40).
            const int x0 = (q % 2) * halfW, y0 = (q / 2) * halfH;
            const int ink = inkIn(x0, y0, x0 + halfW, y0 + halfH);
            if (q == c.quarter) {
                EXPECT_GT(ink, 20) << "case quarter " << c.quarter;
            } else {
                // "ab" at size 20 fits well inside a quarter of 60 by 40, so a single pixel
                // elsewhere means wrong alignment.
                EXPECT_EQ(ink, 0) << "case quarter " << c.quarter << ", ink in quarter " << q;
            }
        }
    }
}

// A wrapped text keeps to its box's width in as many lines as it needs, from the top of the box; the
// same text unwrapped is one line that runs past the box.
TEST_P(SoftwareRender, WrappedTextKeepsToItsBoxsWidth) {
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapped" : "one line");
        list_.clearAll();
        // The box runs from x = 10 to 60 over the full height. The whole text is wider than these
        // 50 pixels at size 14, which is what forces the wrap.
        DrawText text{"ab cd ef gh", {10, 0},    {60, kHeight}, 14, Color{255, 255, 255, 255},
                      HAlign::Left,  VAlign::Top};
        text.wrap = wrap;
        list_.add(text);
        render();
        EXPECT_EQ(inkIn(0, 0, 10, kHeight), 0);
        if (wrap) {
            EXPECT_EQ(inkIn(60, 0, kWidth, kHeight), 0) << "past the box's right edge";
            // The first line stays within the top 20 rows, so ink at y = 46..59 can only come from
            // a later line. The unwrapped case checks the reverse: nothing at all below y = 60.
            EXPECT_GT(inkIn(10, kHeight - 34, 60, kHeight - 20), 10) << "no second line";
        } else {
            EXPECT_GT(inkIn(60, 0, kWidth, kHeight), 10);
            EXPECT_EQ(inkIn(0, 0, kWidth, kHeight - 20), 0) << "a single line";
        }
    }
}

TEST_P(SoftwareRender, TextIsTintedByItsColour) {
    list_.clear = Color{0, 0, 0, 255};
    list_.add(DrawText{
        "WWW", {0, 0}, {kWidth, kHeight}, 40, Color{255, 0, 0, 255}, HAlign::Centre, VAlign::Middle});
    render();
    int red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel p = at(x, y);
            // Pure red on black must leave green and blue at 0 even on half covered glyph edges,
            // so the tint has to reach the smoothed pixels too.
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
            // Counts nearly full red only, which shows that the strokes are solid and not just a
            // faint trace.
            red += p.r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
}

TEST_P(SoftwareRender, DegenerateItemsDrawNothingAndDoNotCrash) {
    list_.add(DrawPolygon{{}, true, 1, Color{}});
    list_.add(DrawPolygon{{{5, 5}}, true, 1, Color{}});
    // Enough points for a triangle, but they coincide; the next polygon has distinct points on one
    // line. Both enclose no area, which a check on the number of points alone would not notice.
    list_.add(DrawPolygon{{{5, 5}, {5, 5}, {5, 5}}, true, 1, Color{}});
    list_.add(DrawPolygon{{{5, 5}, {20, 5}, {35, 5}}, true, 1, Color{}});
    list_.add(DrawLine{{40, 40}, {40, 40}, 3, Color{}});
    list_.add(DrawCircle{{40, 40}, 0, 0, Color{}});
    list_.add(DrawCircle{{40, 40}, -5, 2, Color{}});
    list_.add(DrawText{"", {0, 0}, {50, 50}, 16, Color{}});
    // The size is positive yet below one pixel, so a test for zero or less would let it through.
    list_.add(DrawText{"tiny", {0, 0}, {50, 50}, 0.5f, Color{}});
    // Comparisons such as < and > are false for NaN, so an ordinary range check can miss it, and
    // converting it to an integer is undefined.
    list_.add(DrawLine{{std::nanf(""), 1}, {3, 4}, 3, Color{}});
    render();
    EXPECT_EQ(inkIn(0, 0, kWidth, kHeight), 0);
}

INSTANTIATE_TEST_SUITE_P(Drawers, SoftwareRender, testing::Values(CanvasDrawer::Sdl, CanvasDrawer::Raster),
                         [](const testing::TestParamInfo<CanvasDrawer>& drawer) {
                             // Names the cases by drawer, so a failure or a test filter shows
                             // which renderer it concerns instead of an index.
                             return drawer.param == CanvasDrawer::Sdl ? std::string("Sdl")
                                                                      : std::string("Raster");
                         });

// Gives each test a new folder of its own and deletes it with its contents afterwards, so a
// picture left by one test cannot satisfy another.
class Screenshot : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/screenshot_test_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(Screenshot, WritesAPngOfTheScreenThatLibpngReadsBack) {
    DrawList list;
    list.clear = kClear;
    list.add(DrawCircle{{20, 20}, 10, 0, Color{0, 255, 0, 255}});
    const auto file = folder_ / "shot.png";
    // No value means success; otherwise the result holds the message.
    ASSERT_EQ(writeSoftwareScreenshot(list, 64, 48, file), std::nullopt);

    const auto read = png_read::readPngFile(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 64);
    EXPECT_EQ(read->height, 48);
    auto at = [&](int x, int yFromBottom) {
        // The reader returns three bytes a pixel, not the four of the canvas, again with the top
        // row first. For (20, 20) the row is 47 - 20 = 27 and the index (27 * 64 + 20) * 3 = 5244.
        const std::size_t i =
            (static_cast<std::size_t>(47 - yFromBottom) * 64 + static_cast<std::size_t>(x)) * 3;
        return Pixel{read->pixels[i], read->pixels[i + 1], read->pixels[i + 2]};
    };
    EXPECT_EQ(at(20, 20), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(60, 44), (Pixel{kClear.r, kClear.g, kClear.b}));
}

TEST_F(Screenshot, ExplainsFailures) {
    DrawList list;
    // The folder "missing" is never created, so the file cannot be opened. The message has to name
    // the path, or the user could not tell which file failed.
    const auto unwritable = folder_ / "missing" / "shot.png";
    const auto error = writeSoftwareScreenshot(list, 64, 48, unwritable);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(unwritable.string()), std::string::npos) << *error;

    const auto badSize = writeSoftwareScreenshot(list, 0, 48, folder_ / "zero.png");
    ASSERT_TRUE(badSize.has_value());
    // A width of zero must be refused without leaving an empty or broken file behind.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "zero.png"));
}

// Not a check: writes a sample picture for a person to look at. Run with
//   platform_tests --gtest_also_run_disabled_tests --gtest_filter='*LookSample*'
TEST(SoftwareRenderLook, DISABLED_LookSample) {
    DrawList list;
    list.clear = Color{4, 16, 8, 255};
    const Vec2 centre{320, 240};
    const Color green{60, 255, 120, 255};
    for (float r : {60.0f, 120.0f, 180.0f}) {
        list.add(DrawCircle{centre, r, 1.5f, green.withAlpha(0.6f)});
    }
    // A fading sweep: each line turns 0.08 radians further and loses a twelfth of its opacity, so
    // the last one, i = 11, is at 0.88 radians with an alpha of about 0.08.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.08f;
        list.add(DrawLine{centre,
                          {centre.x + 180 * std::cos(a), centre.y + 180 * std::sin(a)},
                          3,
                          green.withAlpha(1.0f - static_cast<float>(i) / 12.0f),
                          Blend::Add});
    }
    list.add(DrawCircle{{400, 300}, 6, 0, Color{255, 80, 60, 255}});
    list.add(DrawCircle{{250, 180}, 4, 0, green, Blend::Add});
    list.add(DrawPolygon{{{500, 100}, {560, 100}, {560, 120}, {520, 120}, {520, 180}, {500, 180}},
                         true,
                         1,
                         Color{80, 160, 255, 200}});
    list.add(DrawPolygon{{{540, 300}, {600, 340}, {560, 400}}, false, 2.5f, Color{255, 220, 60, 255}});
    // Thinner than a pixel, next to one 8 pixels wide, to compare how both ends of the range are
    // smoothed.
    list.add(DrawLine{{20, 20}, {200, 60}, 0.6f, Color{255, 255, 255, 255}});
    list.add(DrawLine{{20, 40}, {200, 80}, 8, Color{255, 255, 255, 255}});
    list.add(DrawRect{{20, 400}, {220, 460}, Color{20, 60, 30, 220}, Color{60, 255, 120, 255}, 2});
    list.add(DrawText{
        "FIRE", {20, 400}, {220, 460}, 32, Color{220, 255, 230, 255}, HAlign::Centre, VAlign::Middle, true});
    list.add(DrawText{"Money 12,345  Hits 7  Efficiency 87.50%",
                      {240, 440},
                      {630, 470},
                      18,
                      green,
                      HAlign::Right,
                      VAlign::Top});
    list.add(DrawText{"F", {406, 306}, {430, 330}, 14, green, HAlign::Left, VAlign::Bottom});
    list.add(DrawText{"Two lines\nof text",
                      {20, 100},
                      {200, 200},
                      16,
                      Color{255, 255, 255, 255},
                      HAlign::Centre,
                      VAlign::Middle});
    const char* out = std::getenv("RADARLINE_LOOK_FILE");
    const auto error =
        writeSoftwareScreenshot(list, 640, 480, out != nullptr ? out : "/tmp/radarline_look.png");
    // The message is evaluated only when the check fails, so the optional is not dereferenced when
    // it is empty.
    EXPECT_EQ(error, std::nullopt) << *error;
}

} // namespace
} // namespace radarline
