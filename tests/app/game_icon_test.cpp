#include "app/GameIcon.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

std::array<int, 4> pixel(const Picture& p, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

TEST(GameIcon, IsARoundGreenScopeOnATransparentSquareAtEverySize) {
    for (int size : {64, 128, 256}) {
        std::string error;
        const auto icon = renderGameIcon(size, error);
        ASSERT_TRUE(icon) << error;
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->rgba.size(), static_cast<std::size_t>(size) * size * 4);
        // Outside the scope the desktop shows through.
        EXPECT_EQ(pixel(*icon, 0, 0)[3], 0) << size;
        EXPECT_EQ(pixel(*icon, size - 1, size - 1)[3], 0) << size;
        // The rim at the left edge of the scope is opaque (to its feathering) phosphor green.
        const auto rim =
            pixel(*icon, size / 2 - static_cast<int>(static_cast<float>(size) * 0.46f), size / 2);
        EXPECT_GT(rim[3], 240) << size;
        EXPECT_GT(rim[1], rim[0]) << size;
        EXPECT_GT(rim[1], rim[2]) << size;
    }
}

} // namespace
} // namespace radarline
