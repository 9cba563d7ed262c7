/*
 * Times single fixed steps of a real battle session while the sky holds a set number of
 * interceptors and of flares. Each step first replaces the movers destroyed since the last one,
 * then advances the engine by one fixed step. The battle scene is reloaded before its day can end,
 * and the template and mover pointers, which belong to one scene, are fetched afresh with it.
 */
#include "app/GameSession.h"
#include "engine/scene/Scene.h"
#include "game/battle/CoalissionMamac.h"
#include "game/battle/CoallisionBullet.h"
#include "game/names/ObjectNames.h"
#include "game/names/SceneNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace radarline {
namespace {

// Keeps `perKind` interceptors and `perKind` player flares in flight over the battle area, topping
// them up as they leave, with the sweep turning: the cost of one fixed step of a busy sky.
class BusySky {
public:
    BusySky(int perKind)
        : urls_(log_), session_(PlatformServices{audio_, urls_, log_, {}, {}}, 3), perKind_(perKind) {
        // battle_bench gets an aircraft every 1.2 s from a pause of 60, so a pause of a million
        // runs far past the day.
        session_.applySets({{"trajanjePauzeMin", "1000000"}, {"trajanjePauzeMax", "1000000"}});
        session_.start(scene_names::kBattle);
        openBattle();
        // Let the first ones start and spread out before measuring.
        for (int i = 0; i < 40; ++i) {
            step();
        }
    }

    void step() {
        Engine& engine = session_.engine();
        // A day lasts 60 seconds; a long measurement starts another before the table would come.
        if (++stepsThisDay_ >= kStepsADay) {
            engine.loadSceneNow(scene_names::kBattle);
            openBattle();
        }
        topUp();
        engine.frame(engine.clock().fixedDeltaTime());
    }
    // Destroyed movers stay listed until the next top-up, so after a step this is twice perKind_:
    // 100 for an argument of 50.
    std::size_t inFlight() const { return missiles_.size() + flares_.size(); }

private:
    // A day is 3,000 fixed steps, so this reloads about 100 steps early.
    static constexpr int kStepsADay = 2900;

    void openBattle() {
        Scene& scene = session_.engine().scene();
        missileTemplate_ = scene.find(object_names::kInterceptor);
        flareTemplate_ = scene.find(object_names::kPlayerFlare);
        // These point into the previous scene, and keep would read them through isDestroyed, so
        // they go before topUp.
        missiles_.clear();
        flares_.clear();
        stepsThisDay_ = 0;
        topUp();
    }

    template <typename B> void keep(std::vector<SceneObject*>& live, SceneObject* from) {
        // Pruning comes first so that the size counts survivors: with perKind_ 50 and 3 destroyed,
        // 47 remain and 3 copies are made.
        std::erase_if(live, [](SceneObject* o) { return o->isDestroyed(); });
        std::uniform_real_distribution<float> x(-580, 280);
        std::uniform_real_distribution<float> y(-360, 510);
        std::uniform_real_distribution<float> heading(0, 360);
        while (static_cast<int>(live.size()) < perKind_) {
            SceneObject& copy =
                session_.engine().scene().instantiate(*from, {x(placement_), y(placement_), 0}, {});
            copy.get<B>()->ugao = heading(placement_);
            live.push_back(&copy);
        }
    }
    void topUp() {
        keep<CoallisionBullet>(missiles_, missileTemplate_);
        keep<CoalissionMamac>(flares_, flareTemplate_);
    }

    HeadlessAudio audio_;
    DebugLog log_;
    LoggingUrlOpener urls_;
    // Declared after the audio, log and URL opener it is built from, so it is destroyed before
    // them.
    GameSession session_;
    int perKind_;
    SceneObject* missileTemplate_ = nullptr;
    SceneObject* flareTemplate_ = nullptr;
    std::vector<SceneObject*> missiles_;
    std::vector<SceneObject*> flares_;
    std::mt19937 placement_{11};
    int stepsThisDay_ = 0;
};

void BM_FixedStepInterceptorsAndFlares(benchmark::State& state) {
    BusySky sky(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The timing includes the top-up and, on long runs, the occasional scene reload.
        sky.step();
    }
    state.counters["movers"] = static_cast<double>(sky.inFlight());
}

BENCHMARK(BM_FixedStepInterceptorsAndFlares)
    ->Arg(50)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace radarline
