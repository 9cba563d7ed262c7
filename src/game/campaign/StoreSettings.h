#pragma once

#include <string_view>

// Set by the build (the RADARLINE_STORE_PAGE cache variable); the fallback keeps a build without CMake's
// definition compiling.
#ifndef RADARLINE_STORE_PAGE
#define RADARLINE_STORE_PAGE "https://radarline.example/store"
#endif

namespace radarline {

// The game's page in the store, where the rating prompt sends the player.
inline constexpr std::string_view kStorePageAddress = RADARLINE_STORE_PAGE;

} // namespace radarline
