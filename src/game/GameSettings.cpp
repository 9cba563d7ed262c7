/*
 * Copies two build-time macros, in member order, into the settings struct; compilation stops when
 * either one is undefined.
 */
#include "game/GameSettings.h"

#ifndef RADARLINE_PRIVACY_POLICY_URL
#error "RADARLINE_PRIVACY_POLICY_URL is set by the build"
#endif
#ifndef RADARLINE_LEADERBOARD_ID
#error "RADARLINE_LEADERBOARD_ID is set by the build"
#endif

namespace radarline {

GameSettings GameSettings::ofThisBuild() {
    return GameSettings{RADARLINE_PRIVACY_POLICY_URL, RADARLINE_LEADERBOARD_ID};
}

} // namespace radarline
