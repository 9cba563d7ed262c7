// What composing the game's music costs: a scene composes the piece it draws, once a run, so the
// dearest single piece is what a scene's first frame can wait for, and all four what it waited for
// when the pieces were composed together.
#include "game/menus/GameMusic.h"

#include <benchmark/benchmark.h>

namespace radarline {
namespace {

void composeOnePiece(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(composeGamePiece(index));
    }
    state.SetLabel(std::string(gameMusicName(index)));
}
BENCHMARK(composeOnePiece)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void composeAllFour(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(composeGameMusic());
    }
}
BENCHMARK(composeAllFour)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace radarline
