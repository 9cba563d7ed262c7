/*
 * Draws the icon on a software canvas, with no window needed, and returns its pixels as a square
 * picture.
 */
#include "app/GameIcon.h"

#include "game/menus/GameIcon.h"
#include "platform/sdl/SoftwareCanvas.h"

namespace radarline {

std::optional<Picture> renderGameIcon(int size, std::string& error) {
    // create is given error to fill, so the early return adds no text.
    const auto canvas = SoftwareCanvas::create(size, size, &error);
    if (!canvas) {
        return std::nullopt;
    }
    canvas->draw(drawGameIcon(size));
    Picture picture;
    picture.width = size;
    picture.height = size;
    picture.rgba = canvas->rgba();
    picture.serial = 1;
    return picture;
}

} // namespace radarline
