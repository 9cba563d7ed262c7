#pragma once

#include <string>

namespace radarline {

// What a build of the game must supply and the code cannot know: addresses and identifiers that
// belong to whoever publishes it. Chosen when the game is configured (see the README).
struct GameSettings {
    std::string privacyPolicyAddress;
    std::string leaderboardId;

    // The values this build was configured with.
    static GameSettings ofThisBuild();
};

} // namespace radarline
