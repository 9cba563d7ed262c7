/*
 * Gives the version text that the build supplies as a macro.
 */
#include "proof/RunProof.h"

namespace radarline {

std::string gameVersion() {
    return RADARLINE_GAME_VERSION;
}

} // namespace radarline
