#include "ComposedMusic.h"
#include "app/GameSession.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace radarline {
namespace {

// A whole 60-second day of the battle scene, headless, an aircraft every 1.2 s: what the day costs end
// to end (director, aircraft and their fire, physics, and drawing when asked for).
void runLevel(benchmark::State& state, bool draw) {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls(log);
    for (auto _ : state) {
        // Setting the battle up (the scene, and the game's music, composed once a run) is not the day.
        state.PauseTiming();
        auto session = std::make_unique<GameSession>(PlatformServices{audio, urls, log, {}, {}}, 5);
        session->game().music.adopt(composedMusic());
        session->applySets({{"Level", "5"}, {"trajanjePauzeMin", "60"}, {"trajanjePauzeMax", "60"}});
        session->start(scene_names::kBattle);
        Engine& engine = session->engine();
        // Nobody defends the radar here: it takes no hits, so the whole 60 seconds run.
        engine.scene().find(object_names::kRadar)->get<Collider>()->enabled = false;
        DrawList list;
        state.ResumeTiming();
        while (engine.scene().name() == scene_names::kBattle) {
            engine.frame(engine.clock().fixedDeltaTime(), draw ? &list : nullptr);
        }
        benchmark::DoNotOptimize(engine.clock().fixedStepCount());
        state.counters["steps"] = static_cast<double>(engine.clock().fixedStepCount());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetLabel(draw ? "with drawing" : "logic only");
}

void BM_BattleLevel(benchmark::State& state) {
    runLevel(state, false);
}
void BM_BattleLevelDrawn(benchmark::State& state) {
    runLevel(state, true);
}

BENCHMARK(BM_BattleLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleLevelDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace radarline
