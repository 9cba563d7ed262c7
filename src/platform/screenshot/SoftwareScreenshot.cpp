#include "platform/screenshot/SoftwareScreenshot.h"

#include "platform/screenshot/PngFile.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace radarline {

std::optional<std::string> writeSoftwareScreenshot(const DrawList& list, int width, int height,
                                                   const std::filesystem::path& file) {
    std::string error;
    // The window draws so where there is no GPU: a screenshot shows what such a window shows.
    const auto canvas = SoftwareCanvas::create(width, height, &error, CanvasDrawer::Raster);
    if (!canvas) {
        return "cannot take a screenshot for " + file.string() + ": " + error;
    }
    // A window shows a still layer from its kept picture from its third frame on, which rounds colours
    // a step apart from drawing the layer straight: drawn as often, the screenshot is that very picture.
    for (int frame = 0; frame < 3; ++frame) {
        canvas->draw(list);
    }
    return writePng(file, canvas->rgb(), width, height, PngPixels::Rgb);
}

} // namespace radarline
