/*
 * Tests the PNG writer by decoding its output with a separate reader and comparing pixels.
 * makePixels() builds an image, PngWriter::encode() turns it into a file in memory, and decode()
 * takes that apart: chunks and their CRCs, then the joined IDAT data through Inflater, then the
 * Adler-32 check and the row filters. The reader reports a fault by throwing, which the round-trip
 * test turns into a failure. Further tests cover compressed size, refused dimensions and writing
 * to disk in a temporary folder.
 */
#include "engine/util/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace radarline {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- An independent reader, written from the PNG and deflate formats rather than from the writer ----

std::uint32_t bitwiseCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            // 0u minus the low bit is all ones when that bit is set and zero otherwise, so the
            // polynomial is mixed in just for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t readBigEndian(const Bytes& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) {
        throw std::runtime_error("truncated");
    }
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Inflates stored and fixed-code blocks, which is all a conforming writer of this kind may emit;
// a dynamic block fails the test loudly.
class Inflater {
public:
    explicit Inflater(const Bytes& in) : in_(in) {}

    Bytes run() {
        bool last = false;
        while (!last) {
            last = bits(1) == 1;
            const int type = static_cast<int>(bits(2));
            if (type == 0) {
                stored();
            } else if (type == 1) {
                fixed();
            } else {
                throw std::runtime_error("unexpected block type " + std::to_string(type));
            }
        }
        return out_;
    }
    // Meaningful after run(). A partly read byte counts as used, because the checksum after the
    // deflate data starts on a whole byte: position 10 with 3 bits read gives 11.
    std::size_t consumedBytes() const { return position_ + (bitCount_ > 0 ? 1 : 0); }

private:
    std::uint32_t bit() {
        if (position_ >= in_.size()) {
            throw std::runtime_error("deflate stream ends early");
        }
        // Deflate packs bits from the low end of each byte, so 0x05 yields 1, 0, 1 and then zeros.
        const std::uint32_t value = (in_[position_] >> bitCount_) & 1u;
        if (++bitCount_ == 8) {
            bitCount_ = 0;
            ++position_;
        }
        return value;
    }
    std::uint32_t bits(int count) {
        // The first bit read becomes the lowest, so 1, 1, 0 gives 3. A count of 0 reads nothing
        // and returns 0, which codes without extra bits rely on.
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= bit() << i;
        }
        return value;
    }
    void stored() {
        // Stored data starts on a byte boundary, so the rest of a partly read byte is padding;
        // when the header ended exactly on a boundary, there is nothing to skip.
        if (bitCount_ != 0) {
            bitCount_ = 0;
            ++position_;
        }
        const std::uint32_t length = bits(16);
        const std::uint32_t complement = bits(16);
        if ((length ^ 0xFFFFu) != complement) {
            throw std::runtime_error("stored block length check fails");
        }
        for (std::uint32_t i = 0; i < length; ++i) {
            out_.push_back(static_cast<std::uint8_t>(bits(8)));
        }
    }
    // Reads one fixed literal/length symbol, code bits most significant first.
    int literalOrLength() {
        // Codes are 7 to 9 bits long and no code begins another, so testing the value at each
        // length finds the symbol. Seven bits give 256 to 279, eight give 0 to 143 or 280 to 287,
        // and nine give 144 to 255. For example, the eight bits 0x71 are literal 65, and seven
        // zeros are 256, the end of the block.
        std::uint32_t code = 0;
        for (int length = 1; length <= 9; ++length) {
            code = (code << 1) | bit();
            if (length == 7 && code <= 0x17) {
                return static_cast<int>(256 + code);
            }
            if (length == 8 && code >= 0x30 && code <= 0xBF) {
                return static_cast<int>(code - 0x30);
            }
            if (length == 8 && code >= 0xC0 && code <= 0xC7) {
                return static_cast<int>(280 + code - 0xC0);
            }
            if (length == 9 && code >= 0x190) {
                return static_cast<int>(144 + code - 0x190);
            }
        }
        throw std::runtime_error("bad literal code");
    }
    void fixed() {
        // Indexed by symbol minus 257; a length is the base plus the value of the extra bits.
        // Symbol 266 has base 13 and one extra bit, so it stands for 13 or 14.
        static const int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int distanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int distanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            const int symbol = literalOrLength();
            if (symbol < 256) {
                out_.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) {
                return;
            }
            // The fixed code can spell 286 and 287, but the tables end at 285, so this check also
            // guards the index below.
            if (symbol > 285) {
                throw std::runtime_error("bad length symbol");
            }
            const int length = lengthBase[symbol - 257] + static_cast<int>(bits(lengthExtra[symbol - 257]));
            int distanceCode = 0;
            // Distance codes come most significant bit first, unlike the extra bits after them, so
            // bits(5) would return them reversed.
            for (int i = 0; i < 5; ++i) {
                distanceCode = (distanceCode << 1) | static_cast<int>(bit());
            }
            if (distanceCode > 29) {
                throw std::runtime_error("bad distance symbol");
            }
            const int distance =
                distanceBase[distanceCode] + static_cast<int>(bits(distanceExtra[distanceCode]));
            if (distance > static_cast<int>(out_.size()) || distance > 32768) {
                throw std::runtime_error("distance reaches before the stream");
            }
            // Copying byte by byte matters when a match overlaps its own output: with distance 1
            // and length 5, each step reads the byte just written, so the last byte is repeated
            // five times.
            for (int i = 0; i < length; ++i) {
                out_.push_back(out_[out_.size() - static_cast<std::size_t>(distance)]);
            }
        }
    }

    const Bytes& in_;
    std::size_t position_ = 0;
    int bitCount_ = 0;
    Bytes out_;
};

struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::vector<std::string> chunkOrder;
    Bytes pixels;
};

int paethPredictor(int a, int b, int c) {
    // Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20 and 12
    // the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// Parses the file, checks every chunk's CRC and the zlib wrapper, inflates and unfilters the pixels.
DecodedPng decode(const Bytes& file) {
    static const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) {
        throw std::runtime_error("bad signature");
    }
    DecodedPng png;
    Bytes idat;
    std::size_t at = 8;
    while (at < file.size()) {
        const std::uint32_t length = readBigEndian(file, at);
        if (at + 12 + length > file.size()) {
            throw std::runtime_error("chunk runs past the end");
        }
        const std::string type(file.begin() + static_cast<long>(at + 4),
                               file.begin() + static_cast<long>(at + 8));
        const std::uint32_t crc = readBigEndian(file, at + 8 + length);
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the size length + 4.
        if (crc != bitwiseCrc(file.data() + at + 4, length + 4)) {
            throw std::runtime_error("CRC mismatch in " + type);
        }
        const auto data = file.begin() + static_cast<long>(at + 8);
        if (type == "IHDR") {
            const Bytes header(data, data + length);
            png.width = readBigEndian(header, 0);
            png.height = readBigEndian(header, 4);
            png.bitDepth = header.at(8);
            png.colourType = header.at(9);
            if (header.at(10) != 0 || header.at(11) != 0 || header.at(12) != 0) {
                throw std::runtime_error("unexpected compression, filter or interlace method");
            }
        } else if (type == "IDAT") {
            // Image data may be split over several chunks at any byte, so the pieces are joined
            // before the zlib stream is read.
            idat.insert(idat.end(), data, data + length);
        }
        png.chunkOrder.push_back(type);
        at += 12 + length;
    }

    // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x01 is 30721,
    // or 31 x 991. The low four bits name method 8, deflate, and 0x20 would announce a preset
    // dictionary. Size 6 is the header plus the four bytes of the checksum.
    if (idat.size() < 6 || ((idat[0] << 8) | idat[1]) % 31 != 0 || (idat[0] & 0x0F) != 8 ||
        (idat[1] & 0x20) != 0) {
        throw std::runtime_error("bad zlib header");
    }
    const Bytes deflated(idat.begin() + 2, idat.end());
    Inflater inflater(deflated);
    const Bytes raw = inflater.run();
    // Must follow run(), since the checksum is found from where the last block ended.
    const std::uint32_t adler = readBigEndian(deflated, inflater.consumedBytes());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    if (adler != ((b << 16) | a)) {
        throw std::runtime_error("Adler-32 mismatch");
    }

    const std::size_t bpp = png.colourType == 6 ? 4 : 3;
    const std::size_t rowBytes = png.width * bpp;
    // Each row carries one filter byte in front: a 3 x 2 RGBA image has rows of 12 bytes and
    // inflates to 26.
    if (raw.size() != (rowBytes + 1) * png.height) {
        throw std::runtime_error("inflated size does not match the image");
    }
    png.pixels.resize(rowBytes * png.height);
    for (std::size_t y = 0; y < png.height; ++y) {
        const std::uint8_t filter = raw[y * (rowBytes + 1)];
        const std::uint8_t* in = raw.data() + y * (rowBytes + 1) + 1;
        std::uint8_t* row = png.pixels.data() + y * rowBytes;
        for (std::size_t x = 0; x < rowBytes; ++x) {
            // Neighbours are taken from pixels already restored, not from the filtered input, so
            // rows must go top down and bytes left to right. Beyond the left or top edge they
            // count as zero.
            const int left = x >= bpp ? row[x - bpp] : 0;
            const int up = y > 0 ? row[x - rowBytes] : 0;
            const int upLeft = (x >= bpp && y > 0) ? row[x - rowBytes - bpp] : 0;
            int predictor = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predictor = left;
                break;
            case 2:
                predictor = up;
                break;
            case 3:
                predictor = (left + up) / 2;
                break;
            case 4:
                predictor = paethPredictor(left, up, upLeft);
                break;
            default:
                throw std::runtime_error("bad filter type");
            }
            // The cast keeps the sum modulo 256, as the filters require: 250 plus 10 gives 4.
            row[x] = static_cast<std::uint8_t>(in[x] + predictor);
        }
    }
    return png;
}

// ---- Images that exercise literals, long runs, near and far matches and every filter ---------------

Bytes makePixels(const std::string& kind, int width, int height, int bpp) {
    Bytes pixels(static_cast<std::size_t>(width * height * bpp));
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < bpp; ++c) {
                auto& value = pixels[static_cast<std::size_t>((y * width + x) * bpp + c)];
                if (kind == "flat") {
                    value = static_cast<std::uint8_t>(c == 1 ? 40 : 8);
                } else if (kind == "gradient") {
                    value = static_cast<std::uint8_t>(x * 3 + y * 5 + c * 60);
                } else if (kind == "noise") {
                    value = static_cast<std::uint8_t>(random());
                } else { // a radar-like picture: dark, with rings and some noise
                    const int dx = x - width / 2, dy = y - height / 2;
                    const int r2 = dx * dx + dy * dy;
                    // A ring is bright where r2 / 50 is a multiple of 17: r2 from 0 to 49, then
                    // 850 to 899, and so on. Off the rings, about one byte in 13 is 30 and the
                    // rest are 5.
                    value =
                        static_cast<std::uint8_t>((r2 / 50) % 17 == 0 ? 200 : (random() % 13 == 0 ? 30 : 5));
                }
            }
        }
    }
    return pixels;
}

struct ImageCase {
    std::string kind;
    int width;
    int height;
    PngPixels format;
};

class PngRoundTrip : public testing::TestWithParam<ImageCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsWithValidChunks) {
    const ImageCase& c = GetParam();
    const int bpp = c.format == PngPixels::Rgba ? 4 : 3;
    const Bytes pixels = makePixels(c.kind, c.width, c.height, bpp);

    const auto file = PngWriter::encode(pixels, c.width, c.height, c.format);
    ASSERT_TRUE(file.has_value());
    DecodedPng png;
    ASSERT_NO_THROW(png = decode(*file));

    EXPECT_EQ(png.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(png.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, c.format == PngPixels::Rgba ? 6 : 2);
    EXPECT_EQ(png.chunkOrder.front(), "IHDR");
    EXPECT_EQ(png.chunkOrder.back(), "IEND");
    EXPECT_TRUE(png.pixels == pixels);
}

INSTANTIATE_TEST_SUITE_P(Images, PngRoundTrip,
                         testing::Values(ImageCase{"gradient", 1, 1, PngPixels::Rgb},
                                         ImageCase{"gradient", 3, 2, PngPixels::Rgba},
                                         ImageCase{"gradient", 97, 61, PngPixels::Rgb},
                                         ImageCase{"noise", 40, 30, PngPixels::Rgba},
                                         ImageCase{"flat", 300, 200, PngPixels::Rgba},
                                         ImageCase{"radar", 256, 256, PngPixels::Rgb}));

TEST(PngWriter, FlatAndRadarLikePicturesCompressWell) {
    for (const char* kind : {"flat", "radar"}) {
        const Bytes pixels = makePixels(kind, 320, 240, 4);
        const auto file = PngWriter::encode(pixels, 320, 240, PngPixels::Rgba);
        ASSERT_TRUE(file.has_value());
        EXPECT_LT(file->size(), pixels.size() / 4) << kind;
    }
}

TEST(PngWriter, EndChunkCarriesTheWellKnownCrc) {
    const auto file = PngWriter::encode(Bytes(3, 0), 1, 1, PngPixels::Rgb);
    ASSERT_TRUE(file.has_value());
    // The end chunk has no data, so its CRC depends just on the four type letters and is a
    // constant.
    const Bytes tail(file->end() - 12, file->end());
    EXPECT_EQ(tail, (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
}

TEST(PngWriter, RefusesSizesThatDoNotMatchThePixels) {
    EXPECT_FALSE(PngWriter::encode(Bytes(12, 0), 2, 2, PngPixels::Rgba).has_value());
    EXPECT_FALSE(PngWriter::encode(Bytes(16, 0), 2, 2, PngPixels::Rgb).has_value());
    EXPECT_FALSE(PngWriter::encode({}, 0, 0, PngPixels::Rgb).has_value());
    // -2 times -2 at three bytes a pixel is 12, which matches the buffer, so the signs must be
    // checked and not just the product.
    EXPECT_FALSE(PngWriter::encode(Bytes(12, 0), -2, -2, PngPixels::Rgb).has_value());
}

class PngFiles : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/png_writer_test_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static Bytes readAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder_;
};

TEST_F(PngFiles, WritesTheEncodedBytesAndReplacesAnOldFile) {
    const auto target = folder_ / "shot.png";
    // The temporary stream closes at the end of the statement, so the old content is in the file
    // before write() runs.
    std::ofstream(target) << "old content";
    const Bytes pixels = makePixels("gradient", 8, 4, 3);

    EXPECT_EQ(PngWriter::write(target, pixels, 8, 4, PngPixels::Rgb), std::nullopt);
    EXPECT_EQ(readAll(target), *PngWriter::encode(pixels, 8, 4, PngPixels::Rgb));
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(PngFiles, ReportsWhatFailedAndLeavesNoFile) {
    const auto missingFolder = folder_ / "no-such-folder" / "shot.png";
    const auto error = PngWriter::write(missingFolder, Bytes(3, 0), 1, 1, PngPixels::Rgb);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(missingFolder.string()), std::string::npos) << *error;
    EXPECT_FALSE(std::filesystem::exists(missingFolder));

    // One RGB pixel needs 3 bytes and gets 5, so this fails on size in a folder that does exist.
    const auto badSize = PngWriter::write(folder_ / "bad.png", Bytes(5, 0), 1, 1, PngPixels::Rgb);
    ASSERT_TRUE(badSize.has_value());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "bad.png"));
}

} // namespace
} // namespace radarline
