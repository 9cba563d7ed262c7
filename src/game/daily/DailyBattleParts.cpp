#include "game/daily/DailyBattleParts.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/campaign/CampaignDay.h"
#include "game/daily/DailyBattleEnd.h"
#include "game/names/ObjectNames.h"

namespace radarline {

void beginDailyBattle(Scene& scene, GameContext& game) {
    DailyChallengeRun& run = game.daily;
    const DailyChallenge& challenge = *run.challenge;
    startCampaignAtDay(game.state, challenge.level);
    // Every battle of the challenge starts where a fresh run would: the same draws, the same clock.
    Engine& engine = scene.engine();
    engine.random().reseed(challenge.seed);
    engine.clock().restartTime();
    run.result.reset();
    run.recording.clear();
    ++run.battles;
}

void addDailyBattleEnd(Scene& scene, GameContext& game) {
    scene.create(object_names::kDailyChallenge).add<DailyBattleEnd>(game.state, game.daily);
}

} // namespace radarline
