/*
 * Moves the banner by a set amount per fixed step, in stages chosen by the game time since start()
 * stamped vreme.
 */
#include "game/menus/pomerajImena.h"

#include "engine/core/Engine.h"
#include "game/names/SceneNames.h"

namespace radarline {

void pomerajImena::fields(FieldWalk& visit) {
    visit("vreme", vreme);
}

void pomerajImena::start() {
    vreme = static_cast<float>(engine().clock().time());
}

void pomerajImena::fixedUpdate() {
    const float t = static_cast<float>(engine().clock().time()) - vreme;
    if (t > 1 && t < 3) {
        Vec3 position = transform().position();
        // From a depth of 1000, 19 steps of 50 bring it to 50, where it stays until the spin
        // begins.
        if (position.z > 50) {
            position.z -= 50;
            transform().setPosition(position);
        }
    }
    if (t > 4) {
        transform().rotate({0, 0, 10}, Space::Self);
        Vec3 position = transform().position();
        position.z += 20;
        transform().setPosition(position);
    }
    if (t > 5) {
        engine().loadScene(scene_names::kMenu);
    }
}

} // namespace radarline
