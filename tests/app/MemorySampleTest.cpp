#include "app/bot/MemorySample.h"

#include <gtest/gtest.h>

#include <memory>

namespace radarline {
namespace {

// The bot's growth check compares these figures between early and late days: memory in use must show,
// memory given back must not, in every build (under AddressSanitizer freed blocks stay resident in its
// quarantine, which is no growth).
TEST(MemorySample, HeldMemoryShowsWhatIsInUseAndNotWhatWasFreed) {
    constexpr std::size_t kBytes = 64 * 1024 * 1024;
    constexpr std::int64_t kKiB = kBytes / 1024;
    const MemorySample before = MemorySample::now();
    ASSERT_GT(before.heldKiB, 0);
    for (int round = 0; round < 3; ++round) {
        auto block = std::make_unique<char[]>(kBytes);
        // Touched, so that the pages are really there.
        for (std::size_t i = 0; i < kBytes; i += 4096) {
            block[i] = static_cast<char>(i);
        }
        EXPECT_GT(MemorySample::now().heldKiB - before.heldKiB, kKiB * 3 / 4) << "round " << round;
    }
    EXPECT_LT(MemorySample::now().heldKiB - before.heldKiB, kKiB / 4);
}

} // namespace
} // namespace radarline
