#pragma once

namespace radarline {

class Scene;
struct GameContext;

// The instructions "Instructions": the intro video with its credits, how to play, and the buttons that
// lead on.
void buildInstructionsScene(Scene& scene, GameContext& game);

} // namespace radarline
