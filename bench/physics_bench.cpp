// How long a physics pass takes as the number of colliders grows, with everything on the move (the
// usual state of a battle), and what a point query costs on top.
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace radarline {
namespace {

// A scene of `count` colliders of mixed shapes scattered over a radar-sized field, a quarter of them
// triggers.
struct Field {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls{log};
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 1};
    std::vector<SceneObject*> objects;

    explicit Field(int count) {
        engine.registerScene("field", [this, count](Scene& scene) {
            Random& random = scene.engine().random();
            for (int i = 0; i < count; ++i) {
                // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) about the other at
                // -O3.
                std::string name = "O";
                name += std::to_string(i);
                SceneObject& object = scene.create(std::move(name));
                object.transform().setPosition(
                    {random.range(-800.0f, 800.0f), random.range(-800.0f, 800.0f)});
                Collider collider = i % 3 == 0   ? Collider::circle(15)
                                    : i % 3 == 1 ? Collider::box({30, 12})
                                                 : Collider::polygon({{-10, -10}, {15, -5}, {5, 20}});
                collider.isTrigger = i % 4 == 0;
                object.add<Collider>(std::move(collider));
                objects.push_back(&object);
            }
        });
        engine.loadSceneNow("field");
    }

    void move(int tick) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const float phase = static_cast<float>(tick) * 0.02f + static_cast<float>(i);
            objects[i]->transform().translate({3.0f * std::cos(phase), 3.0f * std::sin(phase), 0},
                                              Space::World);
            objects[i]->transform().rotate({0, 0, 2.0f}, Space::World);
        }
    }
};

void BM_PhysicsPass(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = field.engine.scene().physics();
    int tick = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        field.move(tick++);
        events += physics.step(0.02f).size();
    }
    state.counters["events/pass"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(tick));
}
BENCHMARK(BM_PhysicsPass)->Arg(50)->Arg(200)->Arg(800);

void BM_OverlapPoint(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = field.engine.scene().physics();
    physics.step(0.02f);
    float x = -800;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.overlapPoint({x, 0}));
        x = x > 800 ? -800 : x + 7;
    }
}
BENCHMARK(BM_OverlapPoint)->Arg(50)->Arg(800)->Arg(4000);

} // namespace
} // namespace radarline
