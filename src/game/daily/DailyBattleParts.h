#pragma once

namespace radarline {

class Scene;
struct GameContext;

// Starts a battle of the daily challenge in a battle scene being built: the fixed start of the
// challenge (a new campaign's state at its level), the generator seeded with its seed and the game
// clock at 0, so that the battle plays exactly as in any other run of it (the proof that replays a
// submitted run starts the same way). Called first, before any object of the scene is made.
void beginDailyBattle(Scene& scene, GameContext& game);
// Adds the behaviour that ends the battle on the result screen instead of the table. Called last, so
// that it looks at the frame after every other behaviour has had its say.
void addDailyBattleEnd(Scene& scene, GameContext& game);

} // namespace radarline
