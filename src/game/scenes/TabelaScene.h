#pragma once

namespace radarline {

class Scene;
struct GameContext;

// The after-action table "Tabela": the battle's results and the tally, the shop, the next-level and quit
// buttons, and the continue, bonus and rating prompts.
void buildTabelaScene(Scene& scene, GameContext& game);

} // namespace radarline
