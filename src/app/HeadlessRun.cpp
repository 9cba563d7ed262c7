#include "app/HeadlessRun.h"

#include "app/GameSession.h"
#include "app/RunInputs.h"
#include "app/StateDump.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/sdl/SoftwareScreenshot.h"

#include <algorithm>

namespace radarline {

namespace {

// Watches the run step by step: dumps every K steps and at the last one, and takes the screenshots,
// each right after its fixed step, before the rest of that frame (so a scene load asked for in that
// step shows as pending).
class StepWatcher {
public:
    StepWatcher(const RunOptions& options, GameSession& session, OutputFile& dump, std::ostream& err)
        : options_(options), session_(session), dump_(dump), err_(err), shots_(options.screenshots) {
        std::sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
    }

    void afterStep() {
        Engine& engine = session_.engine();
        const auto step = static_cast<std::int64_t>(engine.clock().fixedStepCount());
        const bool last = step == *options_.steps;
        if (dump_.isOpen() && ((options_.dumpEvery > 0 && step % options_.dumpEvery == 0) ||
                               (options_.dumpEvery == 0 && last))) {
            dump_.stream() << dumpState(engine, session_.game().state) << "\n";
            dumpedLast_ = dumpedLast_ || last;
        }
        while (nextShot_ < shots_.size() && shots_[nextShot_].step <= step) {
            engine.render(picture_);
            if (auto error = writeSoftwareScreenshot(picture_, engine.screen().width, engine.screen().height,
                                                     shots_[nextShot_].file)) {
                err_ << "radarline: screenshot: " << *error << "\n";
                failed_ = true;
            }
            ++nextShot_;
        }
    }

    // The final dump of a run that stopped early, so a dump is always written.
    void finish() {
        if (!dumpedLast_ && dump_.isOpen() && options_.dumpEvery == 0) {
            dump_.stream() << dumpState(session_.engine(), session_.game().state) << "\n";
        }
        if (nextShot_ < shots_.size()) {
            err_ << "radarline: screenshot: the run ended before step " << shots_[nextShot_].step << "\n";
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

private:
    const RunOptions& options_;
    GameSession& session_;
    OutputFile& dump_;
    std::ostream& err_;
    std::vector<RunOptions::Screenshot> shots_;
    std::size_t nextShot_ = 0;
    DrawList picture_;
    bool failed_ = false;
    bool dumpedLast_ = false;
};

} // namespace

int runHeadless(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                std::ostream& err) {
    RunInputs inputs;
    if (auto error = openRunInputs(options, out, inputs)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }
    std::optional<InputScript>& script = inputs.script;
    OutputFile& dump = inputs.dump;

    DebugLog log([&err](std::string_view line) { err << "log: " << line << "\n"; });
    HeadlessAudio audio;
    LoggingUrlOpener urls(log);
    GameSession session(PlatformServices{audio, urls, log, dataFolder, NumberLocale{}},
                        options.seed.value_or(1));
    Engine& engine = session.engine();
    if (options.screen) {
        engine.screen().width = options.screen->first;
        engine.screen().height = options.screen->second;
    }
    if (auto error = session.applySets(options.sets)) {
        err << "radarline: --set " << *error << "\n";
        return 2;
    }
    if (auto error = session.start(options.scene)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }

    StepWatcher watcher(options, session, dump, err);
    engine.setStepObserver([&watcher] { watcher.afterStep(); });

    const auto steps = static_cast<std::uint64_t>(*options.steps);
    const float frameSeconds = engine.clock().fixedDeltaTime();
    std::int64_t frame = 0;
    while (engine.clock().fixedStepCount() < steps) {
        // Paused with nothing left in the script: no step could ever come again.
        if (engine.clock().timeScale() <= 0 && (!script || script->finished())) {
            err << "radarline: the game is paused and the input script has ended; stopping at step "
                << engine.clock().fixedStepCount() << "\n";
            break;
        }
        ++frame;
        if (script) {
            script->apply(frame, engine.input(), engine.ui());
        }
        engine.frame(frameSeconds);
    }
    watcher.finish();
    int status = watcher.failed() ? 2 : 0;
    if (auto error = dump.close()) {
        err << "radarline: " << *error << "\n";
        status = 2;
    }
    return status;
}

} // namespace radarline
