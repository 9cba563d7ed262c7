#include "server/ProvingPool.h"
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace radarline::server {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, LetsABurstThroughThenRefillsAtItsRate) {
    RateLimiter limiter(60, 3); // one a second, three at once
    const auto start = RateLimiter::Clock::time_point{} + 1000s;
    int wait = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.allow("10.0.0.1", start, wait));
    }
    EXPECT_FALSE(limiter.allow("10.0.0.1", start, wait));
    EXPECT_EQ(wait, 1);
    EXPECT_TRUE(limiter.allow("10.0.0.2", start, wait)) << "each key has its own bucket";
    EXPECT_FALSE(limiter.allow("10.0.0.1", start + 500ms, wait));
    EXPECT_TRUE(limiter.allow("10.0.0.1", start + 1s, wait));
    // A long rest fills the bucket to its burst, no further.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.allow("10.0.0.1", start + 1h, wait));
    }
    EXPECT_FALSE(limiter.allow("10.0.0.1", start + 1h, wait));
}

TEST(RateLimiter, SaysHowLongToWaitAtASlowRate) {
    RateLimiter limiter(2, 1); // one each 30 s
    const auto start = RateLimiter::Clock::time_point{} + 1000s;
    int wait = 0;
    EXPECT_TRUE(limiter.allow("p", start, wait));
    EXPECT_FALSE(limiter.allow("p", start + 10s, wait));
    EXPECT_EQ(wait, 20);
}

TEST(RateLimiter, KeepsItsTableBoundedDroppingIdleKeysFirst) {
    const auto start = RateLimiter::Clock::time_point{} + 1000s;
    int wait = 0;
    RateLimiter limiter(60, 1, 100);
    for (int i = 0; i < 1000; ++i) {
        limiter.allow("address " + std::to_string(i), start + std::chrono::milliseconds(10 * i), wait);
        EXPECT_LE(limiter.keyCount(), 100u);
    }
    // The last address spent its one request and is not idle: it stays refused.
    EXPECT_FALSE(limiter.allow("address 999", start + 9990ms, wait));

    // With every bucket spent, the oldest go first.
    RateLimiter strict(1, 1, 4);
    for (int i = 0; i < 3; ++i) {
        strict.allow("old " + std::to_string(i), start, wait);
    }
    ASSERT_TRUE(strict.allow("recent", start + 1s, wait));
    strict.allow("one more", start + 2s, wait);
    EXPECT_LE(strict.keyCount(), 4u);
    EXPECT_FALSE(strict.allow("recent", start + 2s, wait)) << "a spent bucket was dropped, its limit with it";
    EXPECT_TRUE(strict.allow("old 0", start + 2s, wait)) << "the oldest bucket should have gone";
}

TEST(ProvingPool, RefusesWhenItsQueueIsFullAndRunsEveryJobItTook) {
    std::atomic<int> done{0};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int taken = 0;
    int refused = 0;
    {
        ProvingPool pool(2, 3);
        std::promise<void> started[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(pool.trySubmit([&, i] {
                started[i].set_value();
                released.wait();
                ++done;
            }));
        }
        started[0].get_future().wait();
        started[1].get_future().wait();
        // Both workers busy: three wait in the queue, the next are refused.
        for (int i = 0; i < 6; ++i) {
            if (pool.trySubmit([&] { ++done; })) {
                ++taken;
            } else {
                ++refused;
            }
        }
        release.set_value();
    } // the pool finishes what it took before it goes
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(done.load(), 5);
}

} // namespace
} // namespace radarline::server
