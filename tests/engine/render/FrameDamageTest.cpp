/*
 * Checks which parts of the screen are redrawn from one frame to the next, and how such rectangles
 * are joined. A case builds a Frame, gives its draw list and bounds to remember(), then asks
 * damage() about a second frame and compares the returned rectangles, order included. That order
 * of calls matters, since with no remembered frame the answer is the whole screen. The last test
 * calls mergeDamage directly with hand-written rectangles and a limit on their number.
 */
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace radarline {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// One frame: its items, each with the rectangle it touches.
struct Frame {
    std::vector<DrawItem> items;
    // Runs parallel to items: bounds[i] is the place of items[i], so an insert or erase has to
    // touch both vectors at the same index.
    std::vector<PixelRect> bounds;
    Color clear{0, 0, 0, 255};

    DrawList list() const {
        DrawList l;
        l.clear = clear;
        l.items = items;
        return l;
    }
    Frame& add(DrawItem item, PixelRect where) {
        items.push_back(std::move(item));
        bounds.push_back(where);
        return *this;
    }
};

// Only x varies, to make discs equal or different. The rectangles passed beside them are chosen by
// hand and need not enclose the circle: disc(400) has its centre at y 100 but is given 290 to 310.
DrawItem disc(float x) {
    return DrawCircle{{x, 100}, 5, 0, Color{255, 255, 255, 255}};
}

// A still scene of three items far apart, as the base of the cases below.
Frame base() {
    Frame f;
    f.add(disc(10), {0, 0, 20, 20}).add(disc(400), {390, 290, 410, 310}).add(disc(700), {690, 500, 710, 520});
    return f;
}

// The size arguments reach only the second call. The first frame is remembered at kWidth by
// kHeight, so passing another size plays a screen that was resized in between.
std::vector<PixelRect> damageBetween(const Frame& before, const Frame& after, int width = kWidth,
                                     int height = kHeight) {
    FrameDamage damage;
    damage.remember(before.list(), before.bounds, kWidth, kHeight);
    return damage.damage(after.list(), after.bounds, width, height);
}

const std::vector<PixelRect> kWhole{PixelRect{0, 0, kWidth, kHeight}};

TEST(FrameDamage, RedrawsWhereItemsChangedCameOrWent) {
    struct Case {
        const char* name;
        Frame after;
        std::vector<PixelRect> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing changed", base(), {}});
    {
        // Its old and new places lie close, so they are one rectangle.
        Frame f = base();
        f.items[1] = disc(405);
        f.bounds[1] = {395, 290, 415, 310};
        cases.push_back({"an item moved", f, {{390, 290, 415, 310}}});
    }
    {
        Frame f = base();
        // Goes in at index 1 and shifts the later items by one. A comparison index by index would
        // report those as changed too, but only the new place is expected.
        f.items.insert(f.items.begin() + 1, disc(200));
        f.bounds.insert(f.bounds.begin() + 1, {190, 190, 210, 210});
        cases.push_back({"an item came between others", f, {{190, 190, 210, 210}}});
    }
    {
        Frame f = base();
        // The new frame no longer holds this item's place, so the expected rectangle can only come
        // from the remembered bounds.
        f.items.erase(f.items.begin() + 1);
        f.bounds.erase(f.bounds.begin() + 1);
        cases.push_back({"an item went", f, {{390, 290, 410, 310}}});
    }
    {
        // Far apart: two rectangles, not their joint box.
        Frame f = base();
        // The bounds stay as they were, so the change has to be found in the items themselves.
        f.items[0] = disc(11);
        f.items[2] = disc(701);
        cases.push_back({"two items changed far apart", f, {{0, 0, 20, 20}, {690, 500, 710, 520}}});
    }
    {
        Frame f = base();
        f.clear = Color{1, 2, 3, 255};
        cases.push_back({"the clear colour changed", f, kWhole});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(damageBetween(base(), c.after), c.expected) << c.name;
    }
    // The expected rectangle has the new height of 599, not the remembered 600, although the items
    // are equal.
    EXPECT_EQ(damageBetween(base(), base(), kWidth, kHeight - 1),
              (std::vector<PixelRect>{{0, 0, kWidth, kHeight - 1}}))
        << "the screen changed size";
}

TEST(FrameDamage, APictureRedrawsWhenItsContentChangesInPlace) {
    auto picture = std::make_shared<Picture>();
    picture->width = 1;
    picture->height = 1;
    picture->rgba = {1, 2, 3, 255};
    Frame before = base();
    before.add(DrawImage{{100, 100}, {200, 200}, picture}, {100, 400, 200, 500});
    FrameDamage damage;
    damage.remember(before.list(), before.bounds, kWidth, kHeight);
    EXPECT_TRUE(damage.damage(before.list(), before.bounds, kWidth, kHeight).empty());
    // The item still points at the same shared picture and its bytes are untouched, so the serial
    // alone marks the change. The remembered frame has to hold the serial as it was; reading it
    // through the shared pointer later would find both sides equal.
    picture->serial += 1;
    EXPECT_EQ(damage.damage(before.list(), before.bounds, kWidth, kHeight),
              (std::vector<PixelRect>{{100, 400, 200, 500}}));
}

TEST(FrameDamage, WithNothingKnownTheWholeScreenIsDrawn) {
    FrameDamage damage;
    const Frame f = base();
    EXPECT_EQ(damage.damage(f.list(), f.bounds, kWidth, kHeight), kWhole) << "nothing remembered yet";
    damage.remember(f.list(), f.bounds, kWidth, kHeight);
    damage.forget();
    EXPECT_EQ(damage.damage(f.list(), f.bounds, kWidth, kHeight), kWhole) << "forgotten";
}

TEST(FrameDamage, ExtraPlacesAreDrawnAgainToo) {
    FrameDamage damage;
    const Frame f = base();
    damage.remember(f.list(), f.bounds, kWidth, kHeight);
    const std::vector<PixelRect> extra{{0, 0, 1, 1}};
    EXPECT_EQ(damage.damage(f.list(), f.bounds, kWidth, kHeight, extra), extra);
}

TEST(FrameDamage, ACrowdOfChangesBecomesAFewRectangles) {
    // Every item of a long list moves, scattered over the screen.
    Frame before;
    Frame after;
    for (int i = 0; i < 300; ++i) {
        // The remainders keep x below 780 and y below 580, so even the moved rectangles end by 786
        // and 585. Nothing is clipped at the screen edge, which the containment check below relies
        // on.
        const int x = (i * 97) % (kWidth - 20);
        const int y = (i * 53) % (kHeight - 20);
        before.add(disc(static_cast<float>(i)), {x, y, x + 6, y + 6});
        // The half step keeps each new disc different from all the old ones. A whole step would
        // make disc i equal to old disc i + 1, and the two could be matched.
        after.add(disc(static_cast<float>(i) + 0.5f), {x + 1, y, x + 7, y + 6});
    }
    const std::vector<PixelRect> rects = damageBetween(before, after);
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.size(), FrameDamage::kMaxRects);
    // Whatever was joined, every changed place is inside some rectangle.
    for (std::size_t i = 0; i < after.bounds.size(); ++i) {
        // Both places count: the old one has to be cleared of the item and the new one has to show
        // it.
        for (const PixelRect& changed : {before.bounds[i], after.bounds[i]}) {
            bool inside = false;
            for (const PixelRect& r : rects) {
                inside = inside || (r.left <= changed.left && r.top <= changed.top &&
                                    changed.right <= r.right && changed.bottom <= r.bottom);
            }
            EXPECT_TRUE(inside) << "item " << i;
        }
    }
}

TEST(MergeDamage, JoinsWhatLiesCloseAndKeepsToTheScreen) {
    struct Case {
        const char* name;
        std::vector<PixelRect> rects;
        std::size_t maxRects;
        std::vector<PixelRect> expected;
    };
    // In the third-close row, the piece from 60 to 190 leaves gaps of 10 on both sides and so
    // bridges two rectangles that were 150 apart. In the limit row, joining the first two gives a
    // box of 110 by 10, far smaller than one reaching to 700, 500. In the off-screen row, the
    // first is cut to the screen, the second starts beyond x 800 and the third has no width. The
    // last row covers 420000 of 480000 pixels and grows to the whole screen.
    const std::vector<Case> cases{
        {"overlapping", {{0, 0, 50, 50}, {40, 40, 90, 90}}, 4, {{0, 0, 90, 90}}},
        {"within a few pixels", {{0, 0, 50, 50}, {60, 0, 100, 50}}, 4, {{0, 0, 100, 50}}},
        {"far apart", {{0, 0, 50, 50}, {300, 300, 350, 350}}, 4, {{0, 0, 50, 50}, {300, 300, 350, 350}}},
        {"a join that brings a third close",
         {{0, 0, 50, 50}, {200, 0, 250, 50}, {60, 0, 190, 50}},
         4,
         {{0, 0, 250, 50}}},
        // Over the limit: the two that cost least to join are joined.
        {"too many",
         {{0, 0, 10, 10}, {100, 0, 110, 10}, {700, 500, 710, 510}},
         2,
         {{0, 0, 110, 10}, {700, 500, 710, 510}}},
        {"off the screen and empty",
         {{-50, -50, 10, 10}, {900, 0, 950, 10}, {5, 5, 5, 9}},
         4,
         {{0, 0, 10, 10}}},
        {"most of the screen", {{0, 0, 700, 600}}, 4, kWhole},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mergeDamage(c.rects, c.maxRects, kWidth, kHeight), c.expected) << c.name;
    }
}

} // namespace
} // namespace radarline
