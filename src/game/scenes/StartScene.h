#pragma once

namespace radarline {

class Scene;

// The start-up scene: the name banner flies in and spins away, a label follows, and the main menu
// opens by itself.
void buildStartScene(Scene& scene);

} // namespace radarline
