/*
 * Moves a sight line up or down while its axis is held and carries a linked marker to the same
 * height.
 */
#include "game/battle/Horizontala.h"

#include "engine/core/Engine.h"

namespace radarline {

void Horizontala::fields(FieldWalk& visit) {
    visit("pozicija", pozicija);
    visit("GranicaYG", GranicaYG);
    visit("GranicaYD", GranicaYD);
}

void Horizontala::fixedUpdate() {
    const float v = engine().input().axis("Vertical");
    const float y = transform().position().y;
    // No clamp follows: an unrotated line at y = 509 with v = 1 lands on 511.
    if ((v < 0 && y > GranicaYD) || (v > 0 && y < GranicaYG)) {
        transform().translate({0, 2 * v, 0}, Space::Self);
        if (pozicija != nullptr) {
            pozicija->transform().setPosition(
                {pozicija->transform().position().x, transform().position().y, 0});
        }
    }
}

} // namespace radarline
