/*
 * Hides the prompt's canvas if one is set, and changes no game state.
 */
#include "game/campaign/CancePayW.h"

namespace radarline {

void CancePayW::Close() {
    if (canvasPay != nullptr) {
        canvasPay->setActive(false);
    }
}

} // namespace radarline
