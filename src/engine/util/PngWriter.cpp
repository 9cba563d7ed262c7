/*
 * Turns raw 8-bit RGB or RGBA pixels into a complete PNG in memory, and can save it through
 * AtomicFile. Once the size has been checked, filterRows puts a filter byte before each row,
 * deflate compresses that filtered stream, and putChunk frames each piece with its length, type
 * and CRC. The Adler-32 sum covers the filtered bytes before compression, while each CRC covers a
 * chunk as stored, so the two cannot be swapped. Nothing is kept between calls except the CRC
 * table, which is built on first use.
 */
#include "engine/util/PngWriter.h"

#include "engine/storage/AtomicFile.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace radarline {

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- Checksums -------------------------------------------------------------------------------------

std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            // The polynomial is in its bit-reversed form, so bits leave at the low end. For n =
            // 128, seven plain shifts bring the set bit down to 1 and the eighth step yields
            // 0xEDB88320.
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

// Starting from all ones makes leading zero bytes count, and the final inversion is part of the
// PNG definition. Empty data gives 0.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : data) {
        c = table[(c ^ byte) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// The low half is 1 plus the sum of the bytes, the high half the sum of the running low halves,
// which makes byte order matter. A single byte 5 gives 0x00060006; empty data gives 1.
std::uint32_t adler32(std::span<const std::uint8_t> data) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // 5552 bytes is the longest run whose sums cannot overflow 32 bits before the reduction.
    std::size_t index = 0;
    while (index < data.size()) {
        const std::size_t end = std::min(data.size(), index + 5552);
        for (; index < end; ++index) {
            a += data[index];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

// Shifting rather than copying memory gives the same order on any host: 0x01020304 goes out as 01
// 02 03 04.
void putBigEndian(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The type parameter has five elements because a four-letter literal carries a terminating null,
// which is not written. `data` must not view `out`, since the inserts may move its storage.
void putChunk(Bytes& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its start is noted after the
    // length is written. An index stays valid when the vector grows; a pointer would not.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(std::span(out).subspan(typeStart)));
}

// ---- Deflate with the fixed Huffman codes -----------------------------------------------------------

class BitWriter {
public:
    // Keeps a reference, so the byte vector must outlive the writer.
    explicit BitWriter(Bytes& out) : out_(out) {}

    // Deflate packs values starting at the least significant bit.
    void put(std::uint32_t value, int count) {
        // A count of 0 writes nothing, which putMatch relies on for codes that have no extra bits.
        for (int i = 0; i < count; ++i) {
            accumulator_ |= ((value >> i) & 1u) << filled_;
            if (++filled_ == 8) {
                out_.push_back(static_cast<std::uint8_t>(accumulator_));
                accumulator_ = 0;
                filled_ = 0;
            }
        }
    }
    // Huffman codes are the exception: they go most significant bit first.
    void putCode(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            // Bit i moves to the mirrored place, so that put, which sends the low bit first, sends
            // the code's top bit first. The 7-bit code 0000001 becomes 1000000.
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        }
        put(reversed, length);
    }
    // Pads the last byte with zero bits. Without this call after the final code, up to seven bits
    // would be lost.
    void flush() {
        if (filled_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(accumulator_));
            accumulator_ = 0;
            filled_ = 0;
        }
    }

private:
    Bytes& out_;
    // Between calls this holds the fewer than eight bits still waiting for a full byte, and
    // filled_ counts them.
    std::uint32_t accumulator_ = 0;
    int filled_ = 0;
};

// Symbols below 256 are literal bytes, 256 ends the block and higher ones stand for match lengths.
// The code widths and offsets are fixed by deflate: symbol 65 becomes 0x71 in 8 bits, symbol 200
// becomes 0x1C8 in 9 bits.
void putLiteralOrLength(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.putCode(static_cast<std::uint32_t>(0x30 + symbol), 8);
    } else if (symbol < 256) {
        bits.putCode(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
    } else if (symbol < 280) {
        bits.putCode(static_cast<std::uint32_t>(symbol - 256), 7);
    } else {
        bits.putCode(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
    }
}

// Base and extra tables share an index: a code gives the base, and its extra bits are added to it.
// Length 258 has an entry of its own with no extra bits.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                            33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768. Each search takes the last base not
// above the value. Length 20 picks base 19 at index 12, so symbol 269 and the value 1 in two bits;
// distance 100 picks base 97 at index 13, then the value 3 in five bits.
void putMatch(BitWriter& bits, int length, int distance) {
    int code = 0;
    while (code + 1 < static_cast<int>(kLengthBase.size()) && kLengthBase[code + 1] <= length) {
        ++code;
    }
    putLiteralOrLength(bits, 257 + code);
    bits.put(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);

    int distanceCode = 0;
    while (distanceCode + 1 < static_cast<int>(kDistanceBase.size()) &&
           kDistanceBase[distanceCode + 1] <= distance) {
        ++distanceCode;
    }
    // In a fixed block the distance code is just its five-bit number, yet it is still a Huffman
    // code and goes top bit first, unlike the extra bits after it.
    bits.putCode(static_cast<std::uint32_t>(distanceCode), 5);
    bits.put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]),
             kDistanceExtra[distanceCode]);
}

// One fixed-code block over the whole input, matches found through a hash of the next three bytes.
// The chain walk is bounded so that a screen of one colour does not turn quadratic.
Bytes deflate(std::span<const std::uint8_t> data) {
    // The window and the match lengths are limits of the format. The hash size and chain bound
    // only trade speed against output size.
    constexpr int kWindow = 32768;
    constexpr int kMinMatch = 3;
    constexpr int kMaxMatch = 258;
    constexpr int kHashBits = 15;
    constexpr int kMaxChain = 32;

    Bytes out;
    BitWriter bits(out);
    bits.put(1, 1); // the last block
    bits.put(1, 2); // fixed Huffman codes

    const std::size_t size = data.size();
    // `head` holds the newest position for each hash and `previous` links a position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> head(std::size_t{1} << kHashBits, -1);
    std::vector<int> previous(size, -1);
    auto hashAt = [&](std::size_t i) {
        const std::uint32_t value = static_cast<std::uint32_t>(data[i]) << 16 |
                                    static_cast<std::uint32_t>(data[i + 1]) << 8 | data[i + 2];
        // The product wraps at 32 bits and its top 15 bits index `head`. Different triples may
        // collide, which is harmless because candidates are compared byte by byte.
        return (value * 2654435761u) >> (32 - kHashBits);
    };
    auto insert = [&](std::size_t i) {
        // The last two positions have no three bytes to hash, so they stay out of the chains.
        if (i + kMinMatch <= size) {
            const std::uint32_t hash = hashAt(i);
            previous[i] = head[hash];
            head[hash] = static_cast<int>(i);
        }
    };

    std::size_t i = 0;
    while (i < size) {
        int bestLength = 0;
        int bestDistance = 0;
        if (i + kMinMatch <= size) {
            const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size - i));
            // The search runs before position i is inserted, so it cannot find itself and the
            // distance is at least 1.
            int candidate = head[hashAt(i)];
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                const int distance = static_cast<int>(i) - candidate;
                // Chains run from newest to oldest, so all later candidates would be farther
                // still.
                if (distance > kWindow) {
                    break;
                }
                int length = 0;
                // The match may run past i into the bytes it is producing, which deflate allows.
                // 300 equal bytes become one literal, a match of 258 at distance 1 and a match of
                // 41 at distance 1.
                while (length < limit &&
                       data[static_cast<std::size_t>(candidate + length)] == data[i + length]) {
                    ++length;
                }
                // On equal lengths the earlier, nearer candidate stays, as a smaller distance
                // never needs more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        if (bestLength >= kMinMatch) {
            putMatch(bits, bestLength, bestDistance);
            // Positions inside the match are entered too, so later matches can start at them.
            for (int k = 0; k < bestLength; ++k) {
                insert(i + k);
            }
            i += static_cast<std::size_t>(bestLength);
        } else {
            putLiteralOrLength(bits, data[i]);
            insert(i);
            ++i;
        }
    }
    // The end-of-block symbol is needed even for empty input, which comes out as the bytes 03 00.
    putLiteralOrLength(bits, 256);
    bits.flush();
    return out;
}

// ---- Scanline filters ---------------------------------------------------------------------------------

int paeth(int left, int up, int upLeft) {
    // Picks whichever neighbour is closest to left + up - upLeft. With 100, 110 and 105 the
    // estimate is 105, so upLeft wins. Ties go to left, then up; a decoder repeats this choice, so
    // the order must not change.
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// Each row gets the filter whose output has the smallest sum of signed magnitudes, the usual heuristic.
Bytes filterRows(std::span<const std::uint8_t> pixels, std::size_t rowBytes, std::size_t height,
                 int bytesPerPixel) {
    const std::size_t bpp = static_cast<std::size_t>(bytesPerPixel);
    Bytes out;
    out.reserve((rowBytes + 1) * height);
    Bytes candidate(rowBytes);
    Bytes best(rowBytes);
    const Bytes zeroRow(rowBytes, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels.data() + y * rowBytes;
        // The row above the first counts as zeros, as PNG defines it.
        const std::uint8_t* above = y > 0 ? row - rowBytes : zeroRow.data();
        long bestScore = std::numeric_limits<long>::max();
        std::uint8_t bestFilter = 0;
        for (std::uint8_t filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (std::size_t x = 0; x < rowBytes; ++x) {
                // The left neighbour is the same channel one pixel back, or 0 in the first pixel.
                // Predictions use the raw bytes, which a decoder will have restored by then.
                const int left = x >= bpp ? row[x - bpp] : 0;
                const int up = above[x];
                const int upLeft = x >= bpp ? above[x - bpp] : 0;
                int predictor = 0;
                switch (filter) {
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
                    predictor = paeth(left, up, upLeft);
                    break;
                default:
                    break;
                }
                // The difference wraps modulo 256: 3 predicted as 5 is stored as 254 and scores 2,
                // and adding 5 back gives 3 again.
                const auto value = static_cast<std::uint8_t>(row[x] - predictor);
                candidate[x] = value;
                score += value < 128 ? value : 256 - value;
            }
            if (score < bestScore) {
                bestScore = score;
                bestFilter = filter;
                // Swapping saves a copy. The old bytes left in `candidate` are all overwritten by
                // the next filter.
                best.swap(candidate);
            }
        }
        out.push_back(bestFilter);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

} // namespace

std::optional<std::vector<std::uint8_t>> PngWriter::encode(std::span<const std::uint8_t> pixels, int width,
                                                           int height, PngPixels format) {
    const int bytesPerPixel = format == PngPixels::Rgba ? 4 : 3;
    // PNG sizes are 31-bit; the limit here also keeps the size products below inside std::size_t.
    constexpr int kMaxSide = 1 << 16;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
    // filterRows indexes the pixels without bounds checks, so the size must match exactly.
    if (pixels.size() != rowBytes * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.push_back(8);                                 // bit depth
    header.push_back(format == PngPixels::Rgba ? 6 : 2); // colour type: truecolour, with alpha or not
    header.insert(header.end(), {0, 0, 0});              // deflate, adaptive filters, no interlace
    putChunk(file, "IHDR", header);

    const Bytes filtered = filterRows(pixels, rowBytes, static_cast<std::size_t>(height), bytesPerPixel);
    // Read as one big-endian number the two bytes are 30721, a multiple of 31, as zlib requires.
    Bytes stream{0x78, 0x01}; // zlib header: deflate with a 32 KiB window, no preset dictionary
    const Bytes compressed = deflate(filtered);
    stream.insert(stream.end(), compressed.begin(), compressed.end());
    putBigEndian(stream, adler32(filtered));
    // A chunk's length field is 31 bits.
    if (stream.size() > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    putChunk(file, "IDAT", stream);

    putChunk(file, "IEND", {});
    return file;
}

std::optional<std::string> PngWriter::write(const std::filesystem::path& file,
                                            std::span<const std::uint8_t> pixels, int width, int height,
                                            PngPixels format) {
    // Encoding finishes before AtomicFile is called, so unsuitable pixels never reach the disk
    // step.
    const auto bytes = encode(pixels, width, height, format);
    if (!bytes) {
        return "cannot write " + file.string() + ": a " + std::to_string(width) + "x" +
               std::to_string(height) + " image cannot be made from " + std::to_string(pixels.size()) +
               " bytes of pixels";
    }
    if (auto error = AtomicFile::write(file, *bytes)) {
        return "cannot write " + file.string() + ": " + *error;
    }
    return std::nullopt;
}

} // namespace radarline
