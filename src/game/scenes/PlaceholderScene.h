#pragma once

#include <string>

namespace radarline {

class Scene;

// A scene that is not built yet: its name on a dark screen, so that a run that reaches it shows where
// it went.
void buildPlaceholderScene(Scene& scene, const std::string& title);

} // namespace radarline
