#include "app/DesktopRun.h"

#include "app/GameSession.h"
#include "app/RunInputs.h"
#include "app/StateDump.h"
#include "engine/input/InputRecorder.h"
#include "platform/sdl/DesktopAudio.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlUrlOpener.h"

#include <fstream>
#include <iostream>
#include <random>

namespace radarline {

namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

int runDesktop(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& err) {
    RunInputs inputs;
    if (auto error = openRunInputs(options, std::cout, inputs)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }
    std::optional<InputScript>& script = inputs.script;
    OutputFile& dump = inputs.dump;

    DebugLog log([&err](std::string_view line) { err << "log: " << line << "\n"; });
    std::unique_ptr<AudioOutput> audio = openDesktopAudio(log);
    SdlUrlOpener urls(log);
    const std::uint64_t seed = options.seed.value_or(freshSeed());
    GameSession session(
        PlatformServices{*audio, urls, log, dataFolder, NumberLocale::forLanguage(sdlLanguageTag())}, seed);
    Engine& engine = session.engine();
    if (auto error = session.applySets(options.sets)) {
        err << "radarline: --set " << *error << "\n";
        return 2;
    }

    SdlAppOptions window;
    if (options.screen && options.screen->first > 0 && options.screen->second > 0) {
        window.width = options.screen->first;
        window.height = options.screen->second;
    }
    SdlApp app(engine, window);
    if (auto error = app.open()) {
        err << "radarline: cannot open the game's window: " << *error << "\n";
        return 1;
    }
    if (auto error = session.start(options.scene)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }

    InputRecorder recorder;
    app.beforeFrame = [&](Engine& e, int frame) {
        if (options.record) {
            recorder.record(frame, e.input());
        }
        if (script) {
            script->apply(frame, e.input(), e.ui());
        }
    };
    std::vector<RunOptions::Screenshot> shots = options.screenshots;
    std::sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
    std::size_t nextShot = 0;
    const auto steps = options.steps ? static_cast<std::uint64_t>(*options.steps) : UINT64_MAX;
    while (engine.clock().fixedStepCount() < steps) {
        if (nextShot < shots.size() &&
            engine.clock().fixedStepCount() + 1 >= static_cast<std::uint64_t>(shots[nextShot].step)) {
            app.captureNextFrame(shots[nextShot++].file);
        }
        if (!app.runFrame()) {
            break;
        }
        if (const auto& error = app.captureError()) {
            err << "radarline: screenshot: " << *error << "\n";
        }
    }

    int status = 0;
    if (dump.isOpen()) {
        dump.stream() << dumpState(engine, session.game().state) << "\n";
        if (auto error = dump.close()) {
            err << "radarline: " << *error << "\n";
            status = 2;
        }
    }
    if (options.record) {
        std::ofstream out(*options.record, std::ios::binary | std::ios::trunc);
        out << recorder.text();
        if (!out) {
            err << "radarline: cannot write the recording to '" << options.record->string() << "'\n";
            status = 2;
        }
    }
    return status;
}

} // namespace radarline
