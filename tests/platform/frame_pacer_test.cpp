#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace radarline {
namespace {

constexpr double kSixtieth = 1.0 / 60;

// Presents `frames` frames `interval` seconds apart from `start`; returns the time of the last.
double present(FramePacer& pacer, int frames, double interval, double start = 0) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now = start + i * interval;
        pacer.presented(now);
    }
    return now;
}

TEST(FramePacer, OnlyFramesFasterThanSixtyAndThanTheDisplaySaysArePacedByTheClock) {
    struct Case {
        const char* display;
        int reportedRate;
        double interval;
        bool byClock;
    };
    const std::vector<Case> cases{
        {"60 a second", 60, kSixtieth, false},
        {"59.94 a second", 0, 1 / 59.94, false},
        {"50 a second", 50, 1.0 / 50, false},
        {"a virtual display at 63 that reports no rate", 0, 1.0 / 63, true},
        {"a 144 Hz monitor keeps its vsync", 144, 1.0 / 144, false},
        {"a 120 Hz monitor whose vsync is off", 120, 0.001, true},
        {"a 60 Hz monitor whose vsync is off", 60, 0.001, true},
        {"no vsync and no rate", 0, 0.001, true},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.reportedRate);
        // Frames as the display lets them come, until the pacer takes over or for well over a second.
        double last = 0;
        for (int i = 0; i < 100 && !pacer.pacesByClock(); ++i) {
            last = i * c.interval;
            pacer.presented(last);
        }
        EXPECT_EQ(pacer.pacesByClock(), c.byClock) << c.display;
        if (c.byClock) {
            ASSERT_TRUE(pacer.nextFrameAt().has_value()) << c.display;
            EXPECT_NEAR(*pacer.nextFrameAt(), last + kSixtieth, 1e-9) << c.display;
        } else {
            EXPECT_FALSE(pacer.nextFrameAt().has_value()) << c.display;
        }
    }
}

TEST(FramePacer, ASlowStartOrAFewStallsDoNotHideAFastDisplay) {
    FramePacer pacer;
    // Loading: the first frames are long.
    double now = 0;
    for (int i = 0; i < 5; ++i) {
        now += 0.2;
        pacer.presented(now);
    }
    // A busy machine: the first frames come no faster than sixty.
    for (int i = 0; i < 40; ++i) {
        now += kSixtieth;
        pacer.presented(now);
    }
    EXPECT_FALSE(pacer.pacesByClock());
    for (int i = 0; i < 40; ++i) {
        now += i % 7 == 3 ? 0.05 : 1.0 / 63;
        pacer.presented(now);
    }
    EXPECT_TRUE(pacer.pacesByClock());
}

TEST(FramePacer, PacedFramesComeEverySixtiethAndALateOneIsNotMadeUpFor) {
    FramePacer pacer;
    present(pacer, 60, 1.0 / 63);
    ASSERT_TRUE(pacer.pacesByClock());
    // Frames that present a little after they were let start are due a sixtieth apart.
    double due = *pacer.nextFrameAt();
    for (int i = 0; i < 10; ++i) {
        pacer.presented(due + 0.004);
        EXPECT_NEAR(*pacer.nextFrameAt() - due, kSixtieth, 1e-9) << "frame " << i;
        due = *pacer.nextFrameAt();
    }
    // A frame that took a tenth of a second: the next may start at once, and no burst follows.
    const double late = due + 0.1;
    pacer.presented(late);
    EXPECT_NEAR(*pacer.nextFrameAt(), late, 1e-9);
    pacer.presented(late + 0.001);
    EXPECT_NEAR(*pacer.nextFrameAt(), late + kSixtieth, 1e-9);
}

TEST(FramePacer, FramesThatWaitForNoDisplayArePacedFromTheFirst) {
    // A display that said it refreshes at 60 would be trusted; told that nothing waits for it, the
    // pacer keeps the clock from the first frame, even before any interval was seen.
    FramePacer pacer(60);
    pacer.useClock();
    ASSERT_TRUE(pacer.pacesByClock());
    pacer.presented(2.0);
    EXPECT_NEAR(*pacer.nextFrameAt(), 2.0, 1e-9) << "the first frame waits for nothing";
    pacer.presented(2.001);
    EXPECT_NEAR(*pacer.nextFrameAt(), 2.0 + kSixtieth, 1e-9);
}

} // namespace
} // namespace radarline
