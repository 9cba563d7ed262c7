#include "platform/web/WebStorageSync.h"

#include <emscripten.h>

namespace radarline {

void WebStorageSync::fileReplaced(const std::filesystem::path&) {
    // The copy is of the whole folder: which file changed does not matter to it.
    EM_ASM({ Module.radarlineStorage.flush(); });
}

} // namespace radarline
