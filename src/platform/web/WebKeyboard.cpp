/*
 * Passes the keyboard request to the page's script as 1 or 0.
 */
#include "platform/web/WebKeyboard.h"

#include <emscripten.h>

namespace radarline {

void WebKeyboard::setWanted(bool wanted) {
    EM_ASM({ Module.radarlineKeyboard.setWanted($0 != 0); }, wanted ? 1 : 0);
}

} // namespace radarline
