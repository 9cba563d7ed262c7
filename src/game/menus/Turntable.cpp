/*
 * Multiplies the rate by the elapsed seconds: -60 over 0.5 s turns -30 degrees.
 */
#include "game/menus/Turntable.h"

#include "engine/scene/SceneObject.h"

namespace radarline {

void Turntable::frameTick(float scaledSeconds) {
    owner().transform().rotate({0, 0, degreesPerSecond * scaledSeconds}, Space::Self);
}

} // namespace radarline
