/*
 * Checks when a draw list counts as a repeat of the frame shown before it. remember() takes a
 * frame and the screen's size, and repeats() compares a later list and size with them. One test
 * changes a single thing between the two calls, the other goes through the states before
 * remembering, after it and after forget(). The lists are built afresh by stillScreen() around one
 * shared picture, so a repeat is found by content and not by being the same list object.
 */
#include "engine/render/RepeatedFrame.h"

#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace radarline {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A still screen: a label, a ring and a video's picture, which frames of a running game share.
DrawList stillScreen(const std::shared_ptr<Picture>& video) {
    DrawList list;
    list.clear = Color{3, 14, 7, 255};
    list.add(DrawText{"Day 1", {10, 10}, {200, 40}, 32, Color{120, 255, 140, 255}});
    list.add(DrawCircle{{640, 360}, 300, 2, Color{50, 150, 75, 255}});
    list.add(DrawImage{{0, 0}, {64, 64}, video});
    return list;
}

TEST(RepeatedFrame, OnlyTheSamePictureAtTheSameSizeRepeats) {
    struct Case {
        std::string what;
        std::function<void(DrawList&, Picture&, int&)> change;
        bool repeats;
    };
    const Case cases[] = {
        {"nothing changed", [](DrawList&, Picture&, int&) {}, true},
        {"a label's text", [](DrawList& l, Picture&, int&) { std::get<DrawText>(l.items[0]).text = "Day 2"; },
         false},
        {"a ring's radius",
         [](DrawList& l, Picture&, int&) { std::get<DrawCircle>(l.items[1]).radius = 301; }, false},
        {"the clear colour", [](DrawList& l, Picture&, int&) { l.clear.g = 15; }, false},
        {"an item more",
         [](DrawList& l, Picture&, int&) {
             l.add(DrawLine{{0, 0}, {1, 1}, 1, Color{}});
         },
         false},
        {"two items swapped", [](DrawList& l, Picture&, int&) { std::swap(l.items[0], l.items[1]); }, false},
        {"the screen's width", [](DrawList&, Picture&, int& width) { width = 1920; }, false},
        // A video draws its next frame into the same picture.
        {"a picture's pixels", [](DrawList&, Picture& video, int&) { ++video.serial; }, false},
        {"another picture alike",
         [](DrawList& l, Picture& video, int&) {
             // The copy has serial 7 as well, so only the pointer differs: a picture counts as the
             // same by identity, not by equal content.
             std::get<DrawImage>(l.items[2]).picture = std::make_shared<Picture>(video);
         },
         false},
    };
    for (const Case& c : cases) {
        auto video = std::make_shared<Picture>();
        video->serial = 7;
        RepeatedFrame repeated;
        DrawList shown = stillScreen(video);
        repeated.remember(shown, kWidth, kHeight);
        DrawList next = stillScreen(video);
        int width = kWidth;
        // The remembered list and `next` hold the same picture, so raising its serial from 7 to 8
        // shows through both. The change can be noticed only if the 7 itself was noted at
        // remember().
        c.change(next, *video, width);
        EXPECT_EQ(repeated.repeats(next, width, kHeight), c.repeats) << c.what;
    }
}

TEST(RepeatedFrame, NothingRepeatsBeforeAFrameIsRememberedOrOnceItIsForgotten) {
    auto video = std::make_shared<Picture>();
    const DrawList frame = stillScreen(video);
    RepeatedFrame repeated;
    EXPECT_FALSE(repeated.repeats(frame, kWidth, kHeight));

    DrawList shown = stillScreen(video);
    repeated.remember(shown, kWidth, kHeight);
    EXPECT_TRUE(repeated.repeats(frame, kWidth, kHeight));
    repeated.forget();
    EXPECT_FALSE(repeated.repeats(frame, kWidth, kHeight));
    // Remembering swaps the lists: `shown` came back as the empty one held before.
    EXPECT_TRUE(shown.items.empty());
    // Filled again because the swap left it empty; remembered as it was, it would not match
    // `frame`, which has three items.
    shown = stillScreen(video);
    repeated.remember(shown, kWidth, kHeight);
    EXPECT_TRUE(repeated.repeats(frame, kWidth, kHeight));
}

} // namespace
} // namespace radarline
