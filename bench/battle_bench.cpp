#include "app/GameSession.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

namespace radarline {
namespace {

// A whole 60-second level of the battle scene, headless, at the busiest spawn rate: what one frame of
// game costs end to end (director, aircraft, physics, and drawing when asked for).
void runLevel(benchmark::State& state, bool draw) {
    for (auto _ : state) {
        HeadlessAudio audio;
        DebugLog log;
        LoggingUrlOpener urls(log);
        GameSession session(PlatformServices{audio, urls, log, {}, {}}, 5);
        session.applySets({{"Level", "5"}, {"trajanjePauzeMin", "60"}, {"trajanjePauzeMax", "60"}});
        session.start("01");
        Engine& engine = session.engine();
        DrawList list;
        while (engine.scene().name() == "01") {
            engine.frame(engine.clock().fixedDeltaTime(), draw ? &list : nullptr);
        }
        benchmark::DoNotOptimize(engine.clock().fixedStepCount());
        state.counters["steps"] = static_cast<double>(engine.clock().fixedStepCount());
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
