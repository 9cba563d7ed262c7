#include "app/HeadlessRun.h"

#include "app/GameSession.h"
#include "app/RunInputs.h"
#include "app/StepWatcher.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "platform/screenshot/SoftwareScreenshot.h"

#include <algorithm>
#include <limits>

namespace radarline {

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
    if (options.level) {
        session.enterDay(*options.level);
    }
    if (auto error = session.applySets(options.sets)) {
        err << "radarline: --set " << *error << "\n";
        return 2;
    }
    if (auto error = session.start(options.scene)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }

    DrawList picture;
    StepWatcher watcher(
        options, session, dump,
        [&](const std::filesystem::path& file) {
            engine.render(picture);
            return writeSoftwareScreenshot(picture, engine.screen().width, engine.screen().height, file);
        },
        err);
    watcher.attach();

    const auto steps = static_cast<std::uint64_t>(*options.steps);
    const float frameSeconds = options.frameTime.value_or(engine.clock().fixedDeltaTime());
    std::int64_t frame = 0;
    while (engine.clock().fixedStepCount() < steps) {
        if (engine.clock().timeScale() <= 0) {
            // Paused, no fixed step runs and nothing in the game moves until the script's next event
            // (a finger held down only rests), so the frames up to it are passed over, however far off
            // it is. With no event left, no step could ever come again, whatever fingers are down.
            const std::optional<std::int64_t> next = script ? script->nextEventFrame() : std::nullopt;
            if (!next) {
                err << "radarline: the game is paused and the input script has no events left; "
                    << "stopping at step " << engine.clock().fixedStepCount() << "\n";
                break;
            }
            frame = std::max(frame, *next - 1);
        }
        if (engine.quitRequested()) {
            err << "radarline: the game asked to quit; stopping at step " << engine.clock().fixedStepCount()
                << "\n";
            break;
        }
        // A script's last frame may be the last a number can hold; the frames after it apply nothing.
        frame = frame < std::numeric_limits<std::int64_t>::max() ? frame + 1 : frame;
        std::optional<float> given;
        if (script) {
            given = script->apply(frame, engine.input(), engine.ui());
        }
        // A recording gives each frame's length, so a played session replays frame for frame.
        engine.frame(given.value_or(frameSeconds));
    }
    watcher.finish();
    int status = watcher.failed() ? 2 : 0;
    if (auto error = dump.close()) {
        err << "radarline: " << *error << "\n";
        // As for every command: standard output that could not be written is status 1.
        status = dump.toStandardOutput() ? 1 : 2;
    }
    return status;
}

} // namespace radarline
