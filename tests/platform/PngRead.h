/*
 * Decodes a PNG from a file or from memory into tightly packed 8-bit rows through libpng's
 * simplified API. Both readers open the image, then share finishPngRead for the pixels; a failure
 * in either stage gives nullopt.
 */
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace radarline::png_read {

// A PNG read back by libpng, whatever its own format, as 8-bit RGB (or RGBA) rows from the top.
struct ReadPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Needs an image whose begin call succeeded. The format is set first because PNG_IMAGE_SIZE
// depends on it: 2 by 2 pixels take 12 bytes as RGB and 16 as RGBA.
inline std::optional<ReadPng> finishPngRead(png_image& image, bool alpha) {
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    ReadPng read;
    read.width = static_cast<int>(image.width);
    read.height = static_cast<int>(image.height);
    // The new bytes are zero, so when alpha is dropped, transparent pixels blend onto black.
    read.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, read.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return read;
}

inline std::optional<ReadPng> readPngFile(const std::filesystem::path& file, bool alpha = false) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return std::nullopt;
    }
    return finishPngRead(image, alpha);
}

inline std::optional<ReadPng> readPngBytes(std::span<const std::uint8_t> bytes, bool alpha = false) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    return finishPngRead(image, alpha);
}

} // namespace radarline::png_read
