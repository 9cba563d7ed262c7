/*
 * Times how long a finished scene takes to become a list of draw items as the number of blips
 * grows. The scene is built and loaded once in the constructor, outside the timed loop, and the
 * benchmark steps no frames after that. Each iteration therefore draws the same still picture, and
 * only emptying and refilling the list is measured.
 */
#include "engine/DebugLog.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"

#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace radarline;

// A busy radar picture: rings and a sweep with afterglow, and `count` lit aircraft-like blips with a
// tag letter, a body outline and a trail of sparks on every tenth.
struct RadarPicture {
    HeadlessAudio audio;
    DebugLog log;
    // Members are built in the order they are declared: the log must precede the opener that takes
    // it, and all three the engine that is handed them.
    LoggingUrlOpener urls{log};
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 3};

    explicit RadarPicture(int count) {
        engine.registerScene("radar", [count](Scene& scene) {
            scene.create("Main Camera").add<Camera>().orthographicSize = 50;
            SceneObject& scope = scene.create("scope");
            ShapeRenderer& rings = scope.add<ShapeRenderer>();
            // Radii 12, 24, 36 and 48; the outermost equals the sweep's radius.
            for (int r = 1; r <= 4; ++r) {
                rings.add(shapes::circle({}, 12.0f * static_cast<float>(r), shapes::style({0, 160, 0, 255})));
            }
            rings.add(shapes::sector({}, 48, -60, 0, shapes::style({0, 255, 0, 0}, 1, Blend::Add),
                                     Color{0, 255, 0, 160}));
            for (int i = 0; i < count; ++i) {
                SceneObject& blip = scene.create("blip");
                // In radians, about 137.5 degrees a blip, so neighbours in the count land far
                // apart. The radius runs from 5 to 44 and starts over every 40 blips, which keeps
                // them inside the outer ring.
                const float angle = static_cast<float>(i) * 2.4f;
                const float radius = 5.0f + static_cast<float>(i % 40);
                blip.transform().setPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
                blip.transform().setEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
                Animator& animator = blip.add<Animator>(Animator::blinker(1.0f));
                animator.setBool("Col", true);
                ShapeRenderer& art = blip.add<ShapeRenderer>();
                art.glowFrom = &animator;
                // Successive blips cycle through orders 0, 1 and 2, so creation order is not
                // drawing order.
                art.sortingOrder = i % 3;
                art.add(shapes::outline({{1, 0}, {-0.6f, 0.5f}, {-0.3f, 0}, {-0.6f, -0.5f}}))
                    .add(shapes::disc({}, 0.2f))
                    .add(shapes::text({1.2f, 1.2f}, "F", 1.2f));
                if (i % 10 == 0) {
                    ParticleEffect& trail = blip.add<ParticleEffect>();
                    trail.burstCount = 40;
                    trail.lifetime = {5, 5};
                    trail.play();
                }
            }
        });
        engine.loadSceneNow("radar");
    }
};

void BM_RenderWorld(benchmark::State& state) {
    RadarPicture picture(static_cast<int>(state.range(0)));
    RenderSystem renderer;
    DrawList list;
    for (auto _ : state) {
        // Without this the items of every pass would pile up in the one list. Clearing at the
        // start leaves the last pass's items for the counter below.
        list.clearAll();
        renderer.renderWorld(picture.engine.scene(), picture.engine.screen(), list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_RenderWorld)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
