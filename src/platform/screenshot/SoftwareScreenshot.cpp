/*
 * Renders a draw list on a software canvas of the requested size, then passes its RGB pixels to
 * the PNG writer. A canvas that cannot be created ends it before any file is written.
 */
#include "platform/screenshot/SoftwareScreenshot.h"

#include "platform/screenshot/PngFile.h"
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
    return writePng(file, canvas->rgb(), width, height, PngPixels::Rgb);
}

} // namespace radarline
