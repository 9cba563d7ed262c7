#include "app/HeadlessRun.h"

#include "app/GameSession.h"
#include "app/OutputFile.h"
#include "app/StateDump.h"
#include "engine/input/InputScript.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/sdl/SoftwareScreenshot.h"

#include <algorithm>

namespace radarline {

int runHeadless(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                std::ostream& err) {
    std::optional<InputScript> script;
    if (options.input) {
        auto loaded = InputScript::load(*options.input);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            err << "radarline: " << *error << "\n";
            return 2;
        }
        script = std::get<InputScript>(std::move(loaded));
    }
    OutputFile dump;
    if (options.dump) {
        if (auto error = dump.open(*options.dump, out)) {
            err << "radarline: " << *error << "\n";
            return 2;
        }
    }

    DebugLog log([&err](std::string_view line) { err << "log: " << line << "\n"; });
    HeadlessAudio audio;
    LoggingUrlOpener urls(log);
    GameSession session(PlatformServices{audio, urls, log, dataFolder, NumberLocale{}}, options.seed.value_or(1));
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

    std::vector<RunOptions::Screenshot> shots = options.screenshots;
    std::sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
    std::size_t nextShot = 0;
    int status = 0;
    DrawList picture;

    const auto steps = static_cast<std::uint64_t>(*options.steps);
    const float frameSeconds = engine.clock().fixedDeltaTime();
    std::int64_t frame = 0;
    std::uint64_t lastDumped = 0;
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
        const bool wantPicture = nextShot < shots.size();
        engine.frame(frameSeconds, wantPicture ? &picture : nullptr);
        const std::uint64_t done = engine.clock().fixedStepCount();
        while (nextShot < shots.size() && static_cast<std::uint64_t>(shots[nextShot].step) <= done) {
            if (auto error = writeScreenshot(picture, engine.screen().width, engine.screen().height,
                                             shots[nextShot].file)) {
                err << "radarline: screenshot: " << *error << "\n";
                status = 2;
            }
            ++nextShot;
        }
        if (options.dumpEvery > 0 && done / static_cast<std::uint64_t>(options.dumpEvery) != lastDumped) {
            lastDumped = done / static_cast<std::uint64_t>(options.dumpEvery);
            dump.stream() << dumpState(engine, session.game().state) << "\n";
        }
    }
    if (dump.isOpen() && options.dumpEvery == 0) {
        dump.stream() << dumpState(engine, session.game().state) << "\n";
    }
    if (auto error = dump.close()) {
        err << "radarline: " << *error << "\n";
        status = 2;
    }
    return status;
}

} // namespace radarline
