// What one fixed step of the engine costs as movers multiply: stand-ins for interceptors and flares that
// fly, weave, run out and are replaced, under a turning radar sweep; and a crowd of copies parked on one
// spot, the case where every pair of them touches.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace radarline {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Counts what the stand-ins heard, so the work of delivering contacts cannot be optimised away and the
// figures can show how busy a step was.
struct Tally {
    std::int64_t contacts = 0;
    std::int64_t stays = 0;
    int live = 0;
};

// A missile-like mover: each fixed step it turns a little (a weave around its heading) and flies on;
// when its fuel runs out it destroys itself. The sweep and the other movers touching it are counted.
class StandInMissile : public BehaviourOf<StandInMissile> {
public:
    Tally* tally = nullptr;
    float heading = 0;
    float speed = 4;
    float fieldRadius = 1000;
    int fuel = 200;

    void fixedUpdate() override {
        weave_ += 1;
        const float angle = heading + 20.0f * std::sin(static_cast<float>(weave_) * 0.07f);
        transform().setEulerAngles({0, 0, angle});
        transform().translate({speed, 0, 0}, Space::Self);
        const Vec3 at = transform().position();
        if (at.x * at.x + at.y * at.y > fieldRadius * fieldRadius) {
            // Back into the field: the movers stay as dense as a battle whatever the field's size.
            heading = std::atan2(-at.y, -at.x) / kDegToRad;
        }
        if (--fuel <= 0) {
            --tally->live;
            scene().destroy(gameObject());
        }
    }
    void onCollisionEnter(Collider&) override { ++tally->contacts; }
    void onTriggerEnter(Collider&) override { ++tally->contacts; }

private:
    int weave_ = 0;
};

// Looks for something to home on among what its trigger area covers, each pass.
class StandInHoming : public BehaviourOf<StandInHoming> {
public:
    Tally* tally = nullptr;
    void onTriggerStay(Collider& other) override {
        if (other.owner().compareTag(tag_names::kEnemy)) {
            ++tally->contacts;
        }
        ++tally->stays;
    }
};

// The radar's rim light of a mover: looks at its animator once per frame, as blips do.
class StandInBlink : public BehaviourOf<StandInBlink> {
public:
    void update() override {
        if (Animator* animator = gameObject().get<Animator>()) {
            benchmark::DoNotOptimize(animator->normalizedTime());
        }
    }
};

// Turns the sweep arm by a fixed angle each fixed step.
class StandInSweep : public BehaviourOf<StandInSweep> {
public:
    float degreesPerStep = 3;
    void fixedUpdate() override { transform().rotate({0, 0, -degreesPerStep}, Space::World); }
};

// Keeps `target` movers in flight: launches copies of the interceptor and flare templates in small
// stacks from launch points around the field, so that movers start on top of each other and part.
class StandInLauncher : public BehaviourOf<StandInLauncher> {
public:
    Tally* tally = nullptr;
    const SceneObject* interceptor = nullptr;
    const SceneObject* flare = nullptr;
    int target = 0;
    float fieldRadius = 0;

    void fixedUpdate() override {
        Random& random = engine().random();
        while (tally->live < target) {
            const int launchPoint = random.range(0, 16);
            const float where = static_cast<float>(launchPoint) * kTwoPi / 16.0f;
            const Vec3 at{0.6f * fieldRadius * std::cos(where), 0.6f * fieldRadius * std::sin(where), 0};
            const SceneObject& original = (tally->live % 2 == 0) ? *interceptor : *flare;
            for (int i = 0; i < 4 && tally->live < target; ++i) {
                SceneObject& copy = scene().instantiate(original, at, Quat::identity());
                StandInMissile& missile = *copy.get<StandInMissile>();
                missile.enabled = true;
                missile.fieldRadius = fieldRadius;
                missile.heading = random.range(0.0f, 360.0f);
                // Long enough to cross the field and back: a mover lives about as long as a real one.
                missile.fuel = random.range(150, 450);
                ++tally->live;
            }
        }
    }
};

SceneObject& makeMoverTemplate(Scene& scene, const char* name, const char* tag, bool trigger, Tally& tally) {
    SceneObject& mover = scene.create(name);
    mover.setTag(tag);
    // Templates stand far out of reach, as the game's do.
    mover.transform().setPosition({-100000, -100000, 0});
    Collider collider = Collider::circle(6);
    collider.isTrigger = trigger;
    mover.add<Collider>(std::move(collider));
    mover.add<Animator>(Animator::blinker(1.0f));
    mover.add<StandInMissile>().tally = &tally;
    mover.add<StandInBlink>();
    if (!trigger) {
        // The interceptor's homing area: a wide trigger that hears every step what it still covers.
        SceneObject& area = scene.create("HomingArea", &mover);
        Collider reach = Collider::circle(40);
        reach.isTrigger = true;
        area.add<Collider>(std::move(reach));
        area.add<StandInHoming>().tally = &tally;
    }
    // The template itself never flies.
    mover.get<StandInMissile>()->enabled = false;
    return mover;
}

// A radar field holding `count` movers at the density of a busy battle: the field grows with the count,
// so each mover meets about as many others whatever the count, and the cost per mover can be compared.
struct MoverField {
    HeadlessAudio audio;
    DebugLog log;
    LoggingUrlOpener urls{log};
    Engine engine{PlatformServices{audio, urls, log, {}, {}}, 11};
    Tally tally;

    explicit MoverField(int count) {
        // One mover per 70 x 70 units: at 500 movers, a field about the radar picture's size.
        const float fieldRadius = std::sqrt(static_cast<float>(count) * 4900.0f / 3.14159f);
        engine.registerScene("field", [this, count, fieldRadius](Scene& scene) {
            SceneObject& sweep = scene.create("RadarSweep");
            sweep.setTag(tag_names::kSweep);
            // A thin wedge covering the angle the arm turns in one step, so nothing slips between steps.
            const float a = 3.0f * kDegToRad;
            sweep.add<Collider>(Collider::polygon(
                {{0, 0}, {fieldRadius, 0}, {fieldRadius * std::cos(a), -fieldRadius * std::sin(a)}}));
            sweep.add<StandInSweep>();

            SceneObject& launcher = scene.create("Launcher");
            StandInLauncher& launch = launcher.add<StandInLauncher>();
            launch.tally = &tally;
            launch.interceptor =
                &makeMoverTemplate(scene, object_names::kInterceptor, tag_names::kInterceptor, false, tally);
            launch.flare =
                &makeMoverTemplate(scene, object_names::kPlayerFlare, tag_names::kPlayerFlare, true, tally);
            launch.target = count;
            launch.fieldRadius = fieldRadius;
        });
        engine.loadSceneNow("field");
        // Into the steady state: the first launches have spread out and the first movers run out.
        for (int i = 0; i < 500; ++i) {
            frame();
        }
    }

    void frame() { engine.frame(engine.clock().fixedDeltaTime()); }
};

// One frame of exactly one fixed step (behaviours, physics pass, contacts, frame step, end of frame).
void BM_MoversStep(benchmark::State& state) {
    MoverField field(static_cast<int>(state.range(0)));
    const std::int64_t contactsBefore = field.tally.contacts;
    const std::int64_t staysBefore = field.tally.stays;
    std::int64_t steps = 0;
    for (auto _ : state) {
        field.frame();
        ++steps;
    }
    state.counters["movers"] = static_cast<double>(field.tally.live);
    state.counters["contacts/step"] =
        static_cast<double>(field.tally.contacts - contactsBefore) / static_cast<double>(steps);
    state.counters["stays/step"] =
        static_cast<double>(field.tally.stays - staysBefore) / static_cast<double>(steps);
    state.counters["ns/mover"] =
        benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoversStep)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

// A behaviour on every parked copy that does nothing but has the fixed step, like an idle aircraft.
class Parked : public BehaviourOf<Parked> {
public:
    void fixedUpdate() override { benchmark::DoNotOptimize(this); }
};

// Each fixed step, one parked copy goes and a fresh one joins the stack, and one point query looks at the
// spot: the turnover and the crosshair check of a battle, on a pile where every pair touches.
class StackKeeper : public BehaviourOf<StackKeeper> {
public:
    const SceneObject* original = nullptr;
    std::vector<SceneObject*> stack;
    std::int64_t found = 0;

    void fixedUpdate() override {
        scene().destroy(*stack.front());
        stack.erase(stack.begin());
        stack.push_back(&scene().instantiate(*original, {0, 0, 0}, Quat::identity()));
        found += scene().physics().overlapPoint({1, 1}) != nullptr ? 1 : 0;
    }
};

// A 60-second day (3,000 fixed steps) with `count` copies of one template parked on the same spot.
void BM_StackedCopiesDay(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        HeadlessAudio audio;
        DebugLog log;
        LoggingUrlOpener urls{log};
        Engine engine{PlatformServices{audio, urls, log, {}, {}}, 5};
        engine.registerScene("stack", [count](Scene& scene) {
            SceneObject& original = scene.create(object_names::kEnemyMissile);
            original.transform().setPosition({-100000, -100000, 0});
            original.add<Collider>(Collider::circle(10));
            original.add<Parked>();
            StackKeeper& keeper = scene.create("Keeper").add<StackKeeper>();
            keeper.original = &original;
            for (int i = 0; i < count; ++i) {
                keeper.stack.push_back(&scene.instantiate(original, {0, 0, 0}, Quat::identity()));
            }
        });
        engine.loadSceneNow("stack");
        for (int step = 0; step < 3000; ++step) {
            engine.frame(engine.clock().fixedDeltaTime());
        }
        benchmark::DoNotOptimize(engine.scene().objects().size());
    }
}
BENCHMARK(BM_StackedCopiesDay)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace radarline
