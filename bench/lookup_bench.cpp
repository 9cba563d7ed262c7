// What the scene's lookups cost in a scene of `count` objects, a tenth of them bearing the tag and the
// behaviour looked for: cheap enough for a rule to ask every fixed step.
#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace radarline {
namespace {

class Sought : public BehaviourOf<Sought> {};
class Other : public BehaviourOf<Other> {};

struct Crowd {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls{log};
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 3};

    explicit Crowd(int count) {
        engine.registerScene("crowd", [count](Scene& scene) {
            for (int i = 0; i < count; ++i) {
                // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) about the other at
                // -O3.
                std::string name = "O";
                name += std::to_string(i);
                SceneObject& object = scene.create(std::move(name));
                if (i % 10 == 0) {
                    object.setTag(tag_names::kEnemyMissile);
                    object.add<Sought>();
                } else {
                    object.add<Other>();
                }
            }
            scene.create(object_names::kEnemyMissileCopy);
        });
        engine.loadSceneNow("crowd");
    }
    Scene& scene() { return engine.scene(); }
};

void BM_FindAllWithTag(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(crowd.scene().findAllWithTag(tag_names::kEnemyMissile).size());
    }
}
BENCHMARK(BM_FindAllWithTag)->Arg(1000)->Arg(4000);

void BM_FindWithTag(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(crowd.scene().findWithTag(tag_names::kEnemyMissile));
    }
}
BENCHMARK(BM_FindWithTag)->Arg(1000)->Arg(4000);

void BM_FindBehaviours(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(crowd.scene().findBehaviours<Sought>().size());
    }
}
BENCHMARK(BM_FindBehaviours)->Arg(1000)->Arg(4000);

// For comparison: the search by name a rule would otherwise make, to the last object.
void BM_FindByName(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(crowd.scene().find(object_names::kEnemyMissileCopy));
    }
}
BENCHMARK(BM_FindByName)->Arg(1000)->Arg(4000);

} // namespace
} // namespace radarline
