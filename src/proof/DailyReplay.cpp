#include "proof/DailyReplay.h"

#include "engine/scene/Scene.h"
#include "game/daily/DailyBattleParts.h"
#include "game/names/SceneNames.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/GameScenes.h"

namespace radarline {

DailyReplay::DailyReplay(const DailyChallenge& challenge, int width, int height, int trackballPercent)
    : urls_(log_), engine_(PlatformServices{audio_, urls_, log_, {}, NumberLocale{}}, challenge.seed) {
    // Nobody hears a proof: the battle's music (composing a piece costs about half of a day's replay)
    // is silence; the effects keep their real clips, whose lengths the battle waits on.
    game_.music.silenceUncomposed();
    game_.options.trackballPercent = trackballPercent;
    engine_.screen().width = width;
    engine_.screen().height = height;
    engine_.registerScene(scene_names::kBattle, [this](Scene& scene) { buildBattleScene(scene, game_); });
    for (const std::string& name : gameSceneNames()) {
        if (name != scene_names::kBattle) {
            engine_.registerScene(name, [](Scene&) {});
        }
    }
    engine_.registerScene(scene_names::kDailyResult, [](Scene&) {});
    game_.daily.challenge = challenge;
    engine_.loadSceneNow(scene_names::kBattle);
}

bool DailyReplay::inBattle() const {
    return !game_.daily.result && engine_.hasActiveScene() && engine_.scene().name() == scene_names::kBattle;
}

} // namespace radarline
