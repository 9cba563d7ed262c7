#pragma once

#include "engine/platform/AudioOutput.h"

#include <memory>

namespace radarline {

class Panel;
class Poeni;
class Scene;
class SceneObject;
struct GameState;

// The after-action table's pieces, one builder each. The table is laid out in a 900 x 640 block at the
// top centre of its canvas, which fits every landscape screen from 4:3 on: results on the left, the shop
// on the right, the next-level button under the shop; prompts and the loading overlay lie over it all.
namespace table_parts {

struct TableCanvas {
    SceneObject* canvas = nullptr;
    Panel* panel = nullptr;
    // The block the results and the shop are laid out in.
    SceneObject* block = nullptr;
};

TableCanvas addCanvas(Scene& scene);
// The results, the one-line save notice, and the table's behaviour with its tally tick.
Poeni& addResults(Scene& scene, GameState& state, const TableCanvas& table);
void addShop(Scene& scene, GameState& state, SceneObject& block,
             const std::shared_ptr<const AudioClip>& click);
// The next-level and quit buttons, the continue, bonus and rating prompts and the loading overlay.
void addPrompts(Scene& scene, GameState& state, const TableCanvas& table, Poeni& poeni,
                const std::shared_ptr<const AudioClip>& click);

} // namespace table_parts
} // namespace radarline
