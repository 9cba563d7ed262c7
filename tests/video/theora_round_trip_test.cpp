#include "intro/TheoraWriter.h"
#include "platform/video/TheoraCodec.h"
#include "platform/video/YCbCr.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace radarline {
namespace {

// 80 x 50: neither side a whole number of macro blocks, so the decoder must crop the picture.
constexpr int kWidth = 80;
constexpr int kHeight = 50;

// Frame `n`: a flat colour of its own on the left, bars on the right, so frames differ and have edges.
std::vector<std::uint8_t> testFrame(int n) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            if (x < kWidth / 2) {
                p[0] = static_cast<std::uint8_t>(40 * n % 256);
                p[1] = static_cast<std::uint8_t>(200 - 30 * n);
                p[2] = static_cast<std::uint8_t>(60 + 25 * n);
            } else {
                const bool bar = (x / 8 + y / 10 + n) % 2 == 0;
                p[0] = bar ? 20 : 230;
                p[1] = bar ? 240 : 30;
                p[2] = bar ? 40 : 200;
            }
            p[3] = 255;
        }
    }
    return rgba;
}

double meanError(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(int(a[i]) - int(b[i]));
    }
    return sum / static_cast<double>(a.size());
}

std::shared_ptr<const std::vector<std::uint8_t>> clipOf(int frames) {
    TheoraWriter writer({kWidth, kHeight, 25, 56, 4});
    EXPECT_FALSE(writer.error());
    for (int n = 0; n < frames; ++n) {
        EXPECT_FALSE(writer.add(testFrame(n), n + 1 == frames));
    }
    return std::make_shared<const std::vector<std::uint8_t>>(writer.bytes());
}

TEST(YCbCr, ConvertsBothWaysWithinARoundingStep) {
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const Rgb back = toRgb(toYCbCr({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
                EXPECT_LE(std::abs(back.r - r), 2) << r << " " << g << " " << b;
                EXPECT_LE(std::abs(back.g - g), 2) << r << " " << g << " " << b;
                EXPECT_LE(std::abs(back.b - b), 2) << r << " " << g << " " << b;
            }
        }
    }
    // Studio range: black and white are 16 and 235.
    EXPECT_EQ(toYCbCr({0, 0, 0}).y, 16);
    EXPECT_EQ(toYCbCr({255, 255, 255}).y, 235);
}

TEST(TheoraVideo, ReadsBackEveryFrameItWrote) {
    constexpr int kFrames = 9;
    const auto clip = clipOf(kFrames);
    TheoraCodec codec;
    std::string error;
    auto stream = codec.open(clip, error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->width(), kWidth);
    EXPECT_EQ(stream->height(), kHeight);
    EXPECT_FLOAT_EQ(stream->framesPerSecond(), 25);
    // Known before any frame is decoded, from the end of the file.
    EXPECT_EQ(stream->frameCount(), kFrames);
    Picture picture;
    for (int n = 0; n < kFrames; ++n) {
        ASSERT_TRUE(stream->nextFrame(picture)) << "frame " << n;
        ASSERT_EQ(picture.width, kWidth);
        ASSERT_EQ(picture.height, kHeight);
        const auto written = testFrame(n);
        const double own = meanError(picture.rgba, written);
        // Lossy, but close to its own frame, and closer to it than to its neighbours.
        EXPECT_LT(own, 8) << "frame " << n;
        if (n > 0) {
            EXPECT_LT(own, meanError(picture.rgba, testFrame(n - 1))) << "frame " << n;
        }
        EXPECT_EQ(picture.rgba[3], 255);
    }
    EXPECT_FALSE(stream->nextFrame(picture));
}

TEST(TheoraVideo, RefusesFilesThatAreNotTheoraAndStopsAtDamage) {
    TheoraCodec codec;
    std::string error;
    const auto empty = std::make_shared<const std::vector<std::uint8_t>>();
    EXPECT_EQ(codec.open(empty, error), nullptr);
    EXPECT_NE(error, "");

    error.clear();
    const auto noise = std::make_shared<const std::vector<std::uint8_t>>(5000, std::uint8_t{0x5a});
    EXPECT_EQ(codec.open(noise, error), nullptr);
    EXPECT_EQ(error, "the file holds no Theora video");

    // Long enough to fill several pages.
    const auto clip = clipOf(60);
    // Cut inside the headers: the first page (the identifying header) is there, the rest is not.
    error.clear();
    const auto cut = std::make_shared<const std::vector<std::uint8_t>>(clip->begin(), clip->begin() + 100);
    EXPECT_EQ(codec.open(cut, error), nullptr);
    EXPECT_EQ(error, "the video file ends in its headers");

    // Damage among the frames: the pages before it still decode, the clip then ends or goes on past
    // the lost page, and it never yields more frames than were written.
    const std::size_t headers = TheoraWriter({kWidth, kHeight, 25, 56, 4}).bytes().size();
    ASSERT_LT(headers, clip->size());
    for (std::size_t from : {headers + (clip->size() - headers) * 3 / 4, clip->size() - 40}) {
        auto broken = std::make_shared<std::vector<std::uint8_t>>(*clip);
        for (std::size_t i = from; i < std::min(broken->size(), from + 30); ++i) {
            (*broken)[i] = static_cast<std::uint8_t>((*broken)[i] ^ 0xa7);
        }
        error.clear();
        auto stream = codec.open(broken, error);
        ASSERT_NE(stream, nullptr) << error;
        Picture picture;
        ASSERT_TRUE(stream->nextFrame(picture));
        EXPECT_LT(meanError(picture.rgba, testFrame(0)), 8);
        int frames = 1;
        while (stream->nextFrame(picture)) {
            ++frames;
        }
        EXPECT_LE(frames, 60);
    }
}

} // namespace
} // namespace radarline
