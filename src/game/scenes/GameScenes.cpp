#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/daily/DailyBattleParts.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/DailyResultScene.h"
#include "game/scenes/InstructionsScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/StartScene.h"
#include "game/scenes/TabelaScene.h"

namespace radarline {

const char* const kOpeningScene = kStartSceneName;

void registerGameScenes(Engine& engine, GameContext& game) {
    engine.registerScene(kStartSceneName, [](Scene& scene) { buildStartScene(scene); });
    engine.registerScene("Menu3D", [&game](Scene& scene) { buildMenuScene(scene, game); });
    engine.registerScene("Instructions", [&game](Scene& scene) { buildInstructionsScene(scene, game); });
    engine.registerScene("01", [&game](Scene& scene) { buildBattleScene(scene, game); });
    engine.registerScene("Tabela", [&game](Scene& scene) { buildTabelaScene(scene, game); });
    engine.registerScene(kDailyResultScene, [&game](Scene& scene) { buildDailyResultScene(scene, game); });
}

std::vector<std::string> gameSceneNames() {
    return {kStartSceneName, "Menu3D", "Instructions", "01", "Tabela", kDailyResultScene};
}

} // namespace radarline
