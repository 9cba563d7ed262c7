#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/PlaceholderScene.h"

namespace radarline {

// Until the menus are in, the app opens straight into a battle.
const char* const kOpeningScene = "01";

void registerGameScenes(Engine& engine, GameContext& game) {
    engine.registerScene("01", [&game](Scene& scene) { buildBattleScene(scene, game); });
    engine.registerScene("Tabela", [](Scene& scene) { buildPlaceholderScene(scene, "Tabela"); });
}

std::vector<std::string> gameSceneNames() {
    return {"01", "Tabela"};
}

} // namespace radarline
