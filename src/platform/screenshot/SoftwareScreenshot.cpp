#include "platform/sdl/SoftwareScreenshot.h"

#include "engine/util/PngWriter.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace radarline {

std::optional<std::string> writeSoftwareScreenshot(const DrawList& list, int width, int height,
                                                   const std::filesystem::path& file) {
    std::string error;
    const auto canvas = SoftwareCanvas::create(width, height, &error);
    if (!canvas) {
        return "cannot take a screenshot for " + file.string() + ": " + error;
    }
    canvas->draw(list);
    const std::vector<std::uint8_t> rgba = canvas->rgba();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    return PngWriter::write(file, rgb, width, height, PngPixels::Rgb);
}

} // namespace radarline
