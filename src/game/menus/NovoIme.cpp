/*
 * Stamps the game clock once in start() and measures each fixed step against that stamp,
 * activating the label's object past two seconds and loading the menu past seven.
 */
#include "game/menus/NovoIme.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/names/SceneNames.h"

namespace radarline {

void NovoIme::fields(FieldWalk& visit) {
    visit("vreme", vreme);
    visit("btnQuit", btnQuit);
}

void NovoIme::start() {
    vreme = static_cast<float>(engine().clock().time());
}

void NovoIme::fixedUpdate() {
    const float t = static_cast<float>(engine().clock().time()) - vreme;
    if (t > 2 && btnQuit != nullptr) {
        btnQuit->owner().setActive(true);
    }
    if (t > 7) {
        engine().loadScene(scene_names::kMenu);
    }
}

} // namespace radarline
