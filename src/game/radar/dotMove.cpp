/*
 * Moves the object 10 units along x per update and sets its z to 0, whatever it was.
 */
#include "game/radar/dotMove.h"

namespace radarline {

void dotMove::update() {
    const Vec3 at = transform().position();
    transform().setPosition({at.x + 10, at.y, 0});
}

} // namespace radarline
