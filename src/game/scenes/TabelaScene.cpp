/*
 * Builds the after-action table on one canvas: the results come first because the prompts need the
 * Poeni they return, and the shop and the prompts are given the same click sound.
 */
#include "game/scenes/TabelaScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/campaign/TableParts.h"
#include "game/campaign/TableSounds.h"

namespace radarline {

void buildTabelaScene(Scene& scene, GameContext& game) {
    const table_parts::TableCanvas table = table_parts::addCanvas(scene);
    Poeni& poeni = table_parts::addResults(scene, game.state, table);
    const auto click = table_sounds::click(synth::Composer(scene.engine().audio()));
    table_parts::addShop(scene, game.state, *table.block, click);
    table_parts::addPrompts(scene, game.state, table, poeni, click);
}

} // namespace radarline
