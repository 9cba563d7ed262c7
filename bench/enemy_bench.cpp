#include "ComposedMusic.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/EngineNames.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/battle/New_Enemy.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/enemies/Mamac.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "game/scenes/BattleScene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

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
        engine->registerScene(scene_names::kBattle, [this](Scene& scene) { buildBattleScene(scene, game); });
        engine->registerScene(scene_names::kTable, [](Scene&) {});
        engine->loadSceneNow(scene_names::kBattle);
    }
    void frame() { engine->frame(engine->clock().fixedDeltaTime()); }
    static bool isLiveCopy(const SceneObject& o) {
        return o.isLive() && o.name().ends_with(engine_names::kCloneSuffix);
    }
    int liveCopies() const {
        const std::vector<SceneObject*>& objects = engine->scene().objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [](const SceneObject* o) { return isLiveCopy(*o); }));
    }
};

// The step of a stress day with a crowd of aircraft, missiles, pulses and flares alive (the argument:
// how many): what one step costs (every mover's step, the physics pass and its contacts, the frame's
// ticks). The aircraft fire all the while, at one to three seconds, so left alone the crowd would grow
// to three times its size within a few hundred steps: off the clock, it is held at its size before
// every step, topped up when it has thinned and trimmed of the newest copies when it grew. A
// step can still add a great many (the assault aircraft, made together, throw their rings of flares
// together): the counters tell how far the crowd strayed.
void BM_StressDayStep(benchmark::State& state) {
    const auto crowd = static_cast<int>(state.range(0));
    BenchBattle b(50, true);
    b.game.state.VremePucanjaMin = 1;
    b.game.state.VremePucanjaMax = 3;
    Scene* scene = nullptr;
    auto beginDay = [&] {
        scene = &b.engine->scene();
        // Missiles that get through would end the day; this measures flight, not the defeat.
        scene->find(object_names::kRadar)->get<Collider>()->enabled = false;
        b.frame();
    };
    const char* kinds[] = {"FighterMove", "BomberMove", "EWMove", "AssaultMove", "InvisibleMove"};
    int k = 0;
    auto topUp = [&](int live) {
        for (; live < crowd; ++live, ++k) {
            switch (k % 4) {
            case 0:
            case 1:
                scene->instantiate(*scene->find(kinds[k % 5]));
                break;
            case 2:
                scene->instantiate(
                    *scene->find(k % 8 == 2 ? object_names::kJammingPulse : object_names::kEnemyMissile),
                    {-560.0f + static_cast<float>((k * 37) % 820), 490, 0}, Quat{});
                break;
            default: {
                SceneObject& flare = scene->instantiate(*scene->find(object_names::kEnemyFlare),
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
    // The newest live copies beyond the crowd's size go; the scene lists its objects in the order they
    // were made.
    auto trim = [&](int live) {
        const std::vector<SceneObject*>& objects = scene->objects();
        for (auto it = objects.rbegin(); live > crowd && it != objects.rend(); ++it) {
            if (b.isLiveCopy(**it)) {
                scene->destroy(**it);
                --live;
            }
        }
    };
    beginDay();
    topUp(b.liveCopies());
    double counted = 0;
    int lowest = crowd;
    int highest = crowd;
    for (auto _ : state) {
        state.PauseTiming();
        // A day lasts 3,000 steps; a longer run goes on with another.
        if (scene->find(object_names::kBattleDirector)->get<New_Enemy>()->vremeLeft() < 1) {
            b.engine->loadSceneNow(scene_names::kBattle);
            beginDay();
            topUp(b.liveCopies());
        }
        // Counted as the last step left it, before it is held again.
        const int live = b.liveCopies();
        lowest = std::min(lowest, live);
        highest = std::max(highest, live);
        counted += live;
        // A top-up steps twice off the clock, so it waits until the crowd has thinned by a twentieth.
        if (live < crowd - crowd / 20) {
            topUp(live);
        } else if (live > crowd) {
            trim(live);
        }
        state.ResumeTiming();
        b.frame();
    }
    state.counters["live_min"] = lowest;
    state.counters["live_max"] = highest;
    state.counters["live_mean"] =
        counted / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_StressDayStep)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A normal 60-second day at level 50, headless, start to table: how much faster than real time.
void BM_Level50Day(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        // Setting the battle up (the scene, and the game's music, composed once a run) is not the day.
        state.PauseTiming();
        BenchBattle b(50, true);
        // No player defends the radar here: it takes no hits, so the whole 60 seconds run.
        b.engine->scene().find(object_names::kRadar)->get<Collider>()->enabled = false;
        state.ResumeTiming();
        while (b.engine->scene().name() == scene_names::kBattle) {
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
