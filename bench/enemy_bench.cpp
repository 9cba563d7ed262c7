#include "ComposedMusic.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/enemies/Mamac.h"
#include "game/scenes/BattleScene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace radarline {
namespace {

// A battle scene of its own, with the engine's headless doubles.
struct BenchBattle {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls{log};
    GameContext game;
    std::unique_ptr<Engine> engine;

    explicit BenchBattle(int level, bool levelSetting) {
        game.state.Level = level;
        game.music.adopt(composedMusic());
        if (levelSetting) {
            PodesavanjeNivoa(game.state);
        }
        engine = std::make_unique<Engine>(PlatformServices{audio, urls, log, {}, {}}, 9);
        engine->registerScene("01", [this](Scene& scene) { buildBattleScene(scene, game); });
        engine->registerScene("Tabela", [](Scene&) {});
        engine->loadSceneNow("01");
    }
    void frame() { engine->frame(engine->clock().fixedDeltaTime()); }
    int liveCopies() const {
        int n = 0;
        for (const SceneObject* o : engine->scene().objects()) {
            n += o->isLive() && o->name().ends_with("(Clone)") ? 1 : 0;
        }
        return n;
    }
};

// The fixed step of a stress day with 2,000 aircraft, missiles, pulses and flares alive: what one
// step costs (every mover's step, the physics pass and its contacts). The crowd is topped up, off the
// clock, whenever it thins out.
void BM_StressDayStep(benchmark::State& state) {
    BenchBattle b(50, true);
    b.game.state.VremePucanjaMin = 1;
    b.game.state.VremePucanjaMax = 3;
    // Missiles that get through would end the day; this measures flight, not the defeat.
    b.engine->scene().find("Radar")->get<Collider>()->enabled = false;
    b.frame();
    Scene& scene = b.engine->scene();
    const char* kinds[] = {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove"};
    auto topUp = [&] {
        int k = 0;
        for (int live = b.liveCopies(); live < 2000; ++live, ++k) {
            switch (k % 4) {
            case 0:
            case 1:
                scene.instantiate(*scene.find(kinds[k % 5]));
                break;
            case 2:
                scene.instantiate(*scene.find(k % 8 == 2 ? "EWPulse" : "EnemyRocket"),
                                  {-560.0f + static_cast<float>((k * 37) % 820), 490, 0}, Quat{});
                break;
            default: {
                SceneObject& flare = scene.instantiate(*scene.find("MamacObject"),
                                                       {-560.0f + static_cast<float>((k * 53) % 820),
                                                        -330.0f + static_cast<float>((k * 29) % 800), 0},
                                                       Quat{});
                flare.get<Mamac>()->ugao = static_cast<float>((k * 60) % 360);
                break;
            }
            }
        }
        // New aircraft stand on their template until their first step: let them reach their entry
        // points off the clock.
        b.frame();
        b.frame();
    };
    topUp();
    int steps = 0;
    int lowest = 2000;
    for (auto _ : state) {
        if (++steps % 40 == 0) {
            state.PauseTiming();
            // Counted where it is thinnest, just before it is topped up: counting every step would be
            // a walk over the whole scene inside the timed step.
            lowest = std::min(lowest, b.liveCopies());
            topUp();
            state.ResumeTiming();
        }
        b.frame();
    }
    state.counters["live_min"] = lowest;
}
BENCHMARK(BM_StressDayStep)->Unit(benchmark::kMillisecond);

// A normal 60-second day at level 50, headless, start to table: how much faster than real time.
void BM_Level50Day(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        // Setting the battle up (the scene, and the game's music, composed once a run) is not the day.
        state.PauseTiming();
        BenchBattle b(50, true);
        // No player defends the radar here: it takes no hits, so the whole 60 seconds run.
        b.engine->scene().find("Radar")->get<Collider>()->enabled = false;
        state.ResumeTiming();
        while (b.engine->scene().name() == "01") {
            b.frame();
        }
        simulated +=
            static_cast<double>(b.engine->clock().fixedStepCount()) * b.engine->clock().fixedDeltaTime();
        state.counters["steps"] = static_cast<double>(b.engine->clock().fixedStepCount());
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level50Day)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace radarline
