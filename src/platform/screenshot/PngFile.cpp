/*
 * Turns raw pixels into PNG bytes in memory and, for writePng, hands the finished bytes on to be
 * written. Encoding is complete before the output is touched, so a picture that cannot be encoded
 * leaves the file as it was. Failures come back as text, not as exceptions of this code.
 */
#include "platform/screenshot/PngFile.h"

#include "engine/storage/OutputTarget.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace radarline {

namespace {

// A stdio stream that writes to a growing buffer, owned here. The stream holds the addresses of
// `data` and `size`, so the object cannot be copied. Those two must stay declared before `file`:
// members are initialised in that order, and their null and 0 would otherwise overwrite what
// open_memstream stored.
struct MemoryStream {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = nullptr;

    MemoryStream() : file(::open_memstream(&data, &size)) {}
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() {
        if (file != nullptr) {
            std::fclose(file);
        }
        // The buffer belongs to the caller of open_memstream, and is freed only after the stream
        // that writes to it is closed.
        std::free(data);
    }
    // Closing is what makes `data` and `size` final.
    bool close() {
        const bool ok = std::fclose(file) == 0;
        // Cleared even when closing failed, as a stream may not be closed twice and the destructor
        // would try.
        file = nullptr;
        return ok;
    }
};

} // namespace

std::variant<std::vector<std::uint8_t>, std::string> encodePng(std::span<const std::uint8_t> pixels,
                                                               int width, int height, PngPixels format) {
    const std::size_t bytesPerPixel = format == PngPixels::Rgba ? 4 : 3;
    // PNG sizes are 31-bit; this bound also keeps the products below far inside std::size_t.
    constexpr int kMaxSide = 1 << 16;
    // The sizes are checked for sign before they are cast. A 2x2 picture needs exactly 16 bytes as
    // RGBA or 12 as RGB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytesPerPixel) {
        return "a " + std::to_string(width) + "x" + std::to_string(height) + " image cannot be made from " +
               std::to_string(pixels.size()) + " bytes of pixels";
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format == PngPixels::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    // Encoded in one pass into memory, so that the file is written (or replaced) in one go.
    MemoryStream memory;
    if (memory.file == nullptr) {
        return std::string("no memory for the PNG");
    }
    // A positive stride tells libpng that the first row is the top one.
    const auto stride = static_cast<png_int_32>(static_cast<std::size_t>(width) * bytesPerPixel);
    const int written = png_image_write_to_stdio(&image, memory.file, 0, pixels.data(), stride, nullptr);
    const std::string message = image.message;
    png_image_free(&image);
    if (written == 0) {
        return "libpng: " + message;
    }
    if (!memory.close()) {
        return std::string("no memory for the PNG");
    }
    const auto* begin = reinterpret_cast<const std::uint8_t*>(memory.data);
    // Copied out, because the stream's buffer is freed when `memory` goes out of scope.
    return std::vector<std::uint8_t>(begin, begin + memory.size);
}

std::optional<std::string> writePng(const std::filesystem::path& file, std::span<const std::uint8_t> pixels,
                                    int width, int height, PngPixels format) {
    auto encoded = encodePng(pixels, width, height, format);
    if (auto* error = std::get_if<std::string>(&encoded)) {
        return "cannot write " + file.string() + ": " + *error;
    }
    if (auto error = OutputTarget::writeWhole(file, std::get<std::vector<std::uint8_t>>(encoded))) {
        return "cannot write " + file.string() + ": " + *error;
    }
    return std::nullopt;
}

} // namespace radarline
