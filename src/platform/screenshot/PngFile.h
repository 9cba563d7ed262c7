#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace radarline {

enum class PngPixels { Rgb, Rgba };

// An 8-bit picture as a PNG file's bytes, encoded by libpng. Rows go top to bottom, tightly packed (3
// or 4 bytes a pixel). Returns the bytes, or why there are none (a size that does not match the pixels,
// or libpng's own message).
std::variant<std::vector<std::uint8_t>, std::string> encodePng(std::span<const std::uint8_t> pixels,
                                                               int width, int height, PngPixels format);

// Encodes the picture and writes it to `file` as OutputTarget does: a file is replaced atomically, a
// FIFO or a device is written straight. Returns nothing on success, or a message naming the file.
std::optional<std::string> writePng(const std::filesystem::path& file, std::span<const std::uint8_t> pixels,
                                    int width, int height, PngPixels format);

} // namespace radarline
