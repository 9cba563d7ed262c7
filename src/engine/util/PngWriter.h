#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace radarline {

enum class PngPixels { Rgb, Rgba };

// An 8-bit image as PNG, with no library behind it. Rows go top to bottom, tightly packed (3 or 4 bytes
// a pixel). The pixel data is deflated with fixed Huffman codes and a small LZ77 matcher: screenshots
// of a dark radar screen shrink to a fraction of their raw size, which stored blocks would not do.
class PngWriter {
public:
    // Returns the file's bytes, or nothing when the size does not match the pixel data or is zero.
    static std::optional<std::vector<std::uint8_t>> encode(std::span<const std::uint8_t> pixels, int width,
                                                           int height, PngPixels format);

    // Encodes and replaces `file` atomically. Returns nothing on success, or a message saying what failed.
    static std::optional<std::string> write(const std::filesystem::path& file,
                                            std::span<const std::uint8_t> pixels, int width, int height,
                                            PngPixels format);
};

} // namespace radarline
