/*
 * Negates the speed, so a positive value turns the sweep clockwise.
 */
#include "game/radar/PinRotation.h"

namespace radarline {

void PinRotation::fixedUpdate() {
    transform().rotate({0, 0, 1}, -pinRotationSpeed, Space::Self);
}

} // namespace radarline
