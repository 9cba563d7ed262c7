/*
 * Slides the line along x by twice the axis value each fixed step and gives the crosshair the same
 * x, leaving its y alone.
 */
#include "game/battle/Vertikala.h"

#include "engine/core/Engine.h"

namespace radarline {

void Vertikala::fields(FieldWalk& visit) {
    visit("pozicija", pozicija);
    visit("GranicaXL", GranicaXL);
    visit("GranicaXD", GranicaXD);
}

void Vertikala::fixedUpdate() {
    const float h = engine().input().axis("Horizontal");
    const float x = transform().position().x;
    // Each direction checks only its own limit, so a line stopped at one edge can still move back.
    if ((h < 0 && x > GranicaXL) || (h > 0 && x < GranicaXD)) {
        transform().translate({2 * h, 0, 0}, Space::Self);
        if (pozicija != nullptr) {
            pozicija->transform().setPosition(
                {transform().position().x, pozicija->transform().position().y, 0});
        }
    }
}

} // namespace radarline
