#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/PlaceholderScene.h"
#include "game/scenes/TabelaScene.h"

namespace radarline {

// Until the menus are in, the app opens straight into a battle.
const char* const kOpeningScene = "01";

void registerGameScenes(Engine& engine, GameContext& game) {
    engine.registerScene("01", [&game](Scene& scene) { buildBattleScene(scene, game); });
    engine.registerScene("Tabela", [&game](Scene& scene) { buildTabelaScene(scene, game); });
    // Until the menus are in: the table's quit button needs somewhere to go.
    if (!engine.hasScene("Menu3D"))
        engine.registerScene("Menu3D", [](Scene& scene) { buildPlaceholderScene(scene, "Menu3D"); });
}

std::vector<std::string> gameSceneNames() {
    return {"01", "Tabela", "Menu3D"};
}

} // namespace radarline
