/*
 * Encodes generated pixels with encodePng and writePng, reads the result back through the separate
 * PngRead helpers and compares it with what went in. encodePng gives either the bytes or an error
 * text, while writePng gives nullopt on success and an error text otherwise. Sizes that disagree
 * with the pixels, an unreachable path and a FIFO as the target are covered too.
 */
#include "PngRead.h"
#include "engine/storage/TempFolder.h"
#include "platform/screenshot/PngFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace radarline {
namespace {

using png_read::readPngBytes;
using png_read::readPngFile;
using testing::readBytes;
using testing::TempFolder;

// Packs rows without padding, channels side by side. The factors differ for x, y and channel so
// that swapped axes or channels show up; values wrap at 256, as at x=6, y=2, c=3: 222 + 22 + 270 =
// 514, stored as 2.
std::vector<std::uint8_t> pattern(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                pixels.push_back(static_cast<std::uint8_t>(x * 37 + y * 11 + c * 90));
            }
        }
    }
    return pixels;
}

TEST(PngFile, LibpngReadsBackEveryPixel) {
    struct Case {
        int width;
        int height;
        PngPixels format;
    };
    for (const Case c : {Case{1, 1, PngPixels::Rgb}, Case{7, 3, PngPixels::Rgba},
                         Case{64, 48, PngPixels::Rgb}, Case{1, 300, PngPixels::Rgba}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const bool alpha = c.format == PngPixels::Rgba;
        const auto pixels = pattern(c.width, c.height, alpha ? 4 : 3);
        auto encoded = encodePng(pixels, c.width, c.height, c.format);
        // The message is evaluated only when the check fails, so the std::get of the text does not
        // throw on success.
        ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(encoded))
            << std::get<std::string>(encoded);
        const auto read = readPngBytes(std::get<std::vector<std::uint8_t>>(encoded), alpha);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->width, c.width);
        EXPECT_EQ(read->height, c.height);
        EXPECT_EQ(read->pixels, pixels);
    }
}

TEST(PngFile, RefusesSizesThatDoNotMatchThePixels) {
    using Bytes = std::vector<std::uint8_t>;
    // 2x2 needs 16 bytes as RGBA and 12 as RGB, so these two are one too short and one too long.
    EXPECT_TRUE(std::holds_alternative<std::string>(encodePng(Bytes(12, 0), 2, 2, PngPixels::Rgba)));
    EXPECT_TRUE(std::holds_alternative<std::string>(encodePng(Bytes(16, 0), 2, 2, PngPixels::Rgb)));
    EXPECT_TRUE(std::holds_alternative<std::string>(encodePng({}, 0, 0, PngPixels::Rgb)));
    // -2 * -2 * 3 is 12, which matches the buffer, so comparing the byte count alone would let
    // this through.
    EXPECT_TRUE(std::holds_alternative<std::string>(encodePng(Bytes(12, 0), -2, -2, PngPixels::Rgb)));
}

TEST(PngFile, WritesAFileAndSaysWhichFileFailed) {
    TempFolder folder;
    const auto pixels = pattern(8, 4, 3);
    ASSERT_EQ(writePng(folder / "shot.png", pixels, 8, 4, PngPixels::Rgb), std::nullopt);
    const auto read = readPngFile(folder / "shot.png");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->pixels, pixels);

    const auto missing = folder / "missing" / "shot.png";
    const auto error = writePng(missing, pixels, 8, 4, PngPixels::Rgb);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(missing.string()), std::string::npos) << *error;
    // The pixels hold 8 * 4 * 3 = 96 bytes but 9x4 needs 108, and the refusal must leave no file
    // behind.
    const auto badSize = writePng(folder / "bad.png", pixels, 9, 4, PngPixels::Rgb);
    ASSERT_TRUE(badSize.has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.png"));
}

// A screenshot into a FIFO reaches the reader on the other end, and the FIFO stays one.
TEST(PngFile, WritesStraightIntoAFifo) {
    TempFolder folder;
    const auto fifo = folder / "shots";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::uint8_t> received;
    // Opening a FIFO blocks until the other end is open as well, so reading needs its own thread.
    std::thread reader([&] { received = readBytes(fifo); });
    const auto pixels = pattern(5, 5, 3);
    EXPECT_EQ(writePng(fifo, pixels, 5, 5, PngPixels::Rgb), std::nullopt);
    // received belongs to the reader until this join.
    reader.join();
    const auto read = readPngBytes(received);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->pixels, pixels);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

} // namespace
} // namespace radarline
