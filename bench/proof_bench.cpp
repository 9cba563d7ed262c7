#include "engine/script/InputScript.h"
#include "proof/DailyRecording.h"
#include "proof/RunProof.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace radarline {
namespace {

// A day of rolling the sight about and firing every second or so, recorded as the game submits it.
std::string recordedDay(const DailyChallenge& challenge) {
    std::string script;
    for (int frame = 10; frame < 2950; frame += 50) {
        script += std::to_string(frame) + " axis Horizontal " + (frame % 200 < 100 ? "1" : "-1") + "\n";
        script += std::to_string(frame + 20) + " axis Horizontal 0\n";
        script += std::to_string(frame + 21) + " click btnFire\n";
    }
    InputScript input = std::get<InputScript>(InputScript::parse(script));
    return recordDailyRun(challenge, input).recording;
}

// What a server spends to prove one submitted day: the header and script read, the battle built and
// replayed from the challenge's start to the end of the day, the claim compared.
void BM_ProveRun(benchmark::State& state) {
    const DailyChallenge challenge{20819, 1, static_cast<int>(state.range(0)), "2027-01-01"};
    const std::string recording = recordedDay(challenge);
    for (auto _ : state) {
        const ProofResult result = proveRun(recording, challenge, ProofBudget{});
        if (!result.accepted) {
            state.SkipWithError(result.reason.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.points);
    }
    state.counters["bytes"] = static_cast<double>(recording.size());
}
BENCHMARK(BM_ProveRun)->Arg(3)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace radarline
