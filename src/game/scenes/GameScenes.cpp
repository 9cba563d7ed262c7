/*
 * Keeps a single table that pairs each scene name with its builder, from which both the engine's
 * registration and the list of names are produced. A new scene needs one row here to appear in
 * both.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/GameContext.h"
#include "game/daily/DailyBattleParts.h"
#include "game/names/SceneNames.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/DailyResultScene.h"
#include "game/scenes/InstructionsScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/StartScene.h"
#include "game/scenes/TabelaScene.h"

namespace radarline {

namespace {

// Every scene of the game, once: registration and the list of names both read it.
struct GameSceneRow {
    const char* name;
    void (*build)(Scene&, GameContext&);
};

// Rows hold plain function pointers of one signature. The start builder takes no context, so a
// lambda without captures drops that argument and still converts to the pointer.
constexpr GameSceneRow kGameScenes[] = {
    {scene_names::kStart, [](Scene& scene, GameContext&) { buildStartScene(scene); }},
    {scene_names::kMenu, buildMenuScene},
    {scene_names::kInstructions, buildInstructionsScene},
    {scene_names::kBattle, buildBattleScene},
    {scene_names::kTable, buildTabelaScene},
    {scene_names::kDailyResult, buildDailyResultScene},
};

} // namespace

const char* const kOpeningScene = scene_names::kStart;

void registerGameScenes(Engine& engine, GameContext& game) {
    for (const GameSceneRow& row : kGameScenes) {
        // The builder pointer is copied but the context is captured by reference, so the context
        // must outlive the engine's use of these builders.
        engine.registerScene(row.name, [&game, build = row.build](Scene& scene) { build(scene, game); });
    }
}

std::vector<std::string> gameSceneNames() {
    std::vector<std::string> names;
    for (const GameSceneRow& row : kGameScenes) {
        names.emplace_back(row.name);
    }
    return names;
}

} // namespace radarline
