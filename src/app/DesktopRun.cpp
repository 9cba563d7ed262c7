/*
 * Plays the game in a window from start-up to exit status. Inputs and outputs are opened first,
 * then the session is built on the platform services, set up from the options and started once the
 * window is open. The loop runs frames until the step limit or until the app stops; hooks before a
 * frame feed the recorders and the script, and the code after it records frame lengths, swaps
 * watched runs in and out and reports capture errors. Many callbacks hold references to locals
 * here, so the order of declarations matters.
 */
#include "app/DesktopRun.h"

#include "app/DailyRunRecorder.h"
#include "app/DesktopServer.h"
#include "app/GameIcon.h"
#include "app/GameSession.h"
#include "app/HiddenPause.h"
#include "app/RunInputs.h"
#include "app/StepWatcher.h"
#include "app/WindowWatch.h"
#include "engine/script/InputRecorder.h"
#include "engine/storage/OutputTarget.h"
#include "platform/screenshot/PngFile.h"
#include "platform/sdl/DesktopAudio.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlUrlOpener.h"

#include <chrono>
#include <iostream>
#include <random>

namespace radarline {

namespace {

constexpr int kWindowIconSize = 64;

// Joins two 32-bit draws into 64 bits: one is shifted into the upper half, the other fills the
// lower.
std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

int runDesktop(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& err) {
    const auto startedAt = std::chrono::steady_clock::now();
    RunInputs inputs;
    // Opened before the window, so a script or dump that cannot be used ends the run without one
    // appearing.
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
    // The session is given references to audio, urls and log, so they are declared before it and
    // destroyed after it.
    GameSession session(
        PlatformServices{*audio, urls, log, dataFolder, NumberLocale::forLanguage(sdlLanguageTag())}, seed);
    Engine& engine = session.engine();
    connectDesktopServer(options, dataFolder, session);
    if (options.level) {
        session.enterDay(*options.level);
    }
    // Applied after enterDay, so a --set has the last word over values the chosen level brings.
    if (auto error = session.applySets(options.sets)) {
        err << "radarline: --set " << *error << "\n";
        return 2;
    }

    SdlAppOptions window;
    window.startedAt = startedAt;
    // A size that is not positive in both directions is passed over and the window keeps its
    // default.
    if (options.screen && options.screen->first > 0 && options.screen->second > 0) {
        window.width = options.screen->first;
        window.height = options.screen->second;
    }
    window.density = options.density;
    // The same icon the desktop entry shows, drawn by the game's code at start-up.
    std::string iconError;
    // The icon is optional: a failure is logged and the window opens without it.
    if (auto icon = renderGameIcon(kWindowIconSize, iconError)) {
        window.icon = std::move(*icon);
    } else {
        log.write("no window icon: " + iconError);
    }
    // WATCH on the daily board shows a run in this window in place of the menu (see the loop below).
    session.game().watchRun = [&session](const std::string& player, const std::string& recording,
                                         std::function<void(std::string)> failed) {
        session.watch(player, recording, std::move(failed));
    };
    SdlApp app(engine, window);
    if (auto error = app.open()) {
        err << "radarline: cannot open the game's window: " << *error << "\n";
        return 1;
    }
    if (auto error = session.start(options.scene)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }

    HiddenPause hiddenPause;
    app.visibilityChanged = [&](bool hidden) { hiddenPause.visibilityChanged(engine, hidden); };

    InputRecorder recorder;
    DailyRunRecorder dailyRecorder(session.game());
    // Both recorders read the input before the script adds its part for this frame. Frames arrive
    // counted from 0 but are recorded from 1, so frame 0 is written as 1.
    app.beforeFrame = [&](Engine& e, int frame) {
        session.betweenFrames();
        dailyRecorder.beforeFrame(e);
        if (options.record) {
            recorder.record(frame + 1, e.input());
        }
        if (script) {
            script->apply(frame, e.input(), e.ui());
        }
    };
    std::optional<std::string> captureTrouble;
    StepWatcher watcher(
        options, session, dump,
        [&app](const std::filesystem::path& file) -> std::optional<std::string> {
            // The window's picture of this frame, read back once it is drawn.
            app.captureNextFrame([file](int width, int height, std::span<const std::uint8_t> rgb) {
                return writePng(file, rgb, width, height, PngPixels::Rgb);
            });
            // Nothing has been captured yet at this point, so no error can be returned; a failed
            // write shows up later through app.captureError() in the loop.
            return std::nullopt;
        },
        err);
    watcher.attach();
    // Without a step limit the largest 64-bit value stands in, which a run does not reach in
    // practice.
    const auto steps = options.steps ? static_cast<std::uint64_t>(*options.steps) : UINT64_MAX;
    int recordedFrames = 0;
    std::unique_ptr<WindowWatch> watching;
    while (engine.clock().fixedStepCount() < steps && app.runFrame()) {
        // A run to watch takes the window's frames until the player goes back; the game waits meanwhile.
        // Swapped here, between frames: never from inside the stand-in itself.
        if (auto started = session.takeWatch()) {
            // Filled before standInFrame is set, because that callback dereferences watching on
            // its first call.
            watching = std::move(started);
            const RecordingHeader& header = watching->run().header();
            log.write("watch: the run of " + watching->player() + " of day " + std::to_string(header.day) +
                      ", played on " + std::to_string(header.width) + "x" + std::to_string(header.height));
            app.standInFrame = [&watching, &engine](float seconds, DrawList& list) {
                watching->frame(engine.input(), engine.screen(), seconds, list);
            };
        } else if (watching && watching->over()) {
            const auto points = watching->run().points();
            log.write(points ? "watch: back to the game; the run ended with " + std::to_string(*points) +
                                   " points"
                             : std::string("watch: back to the game before the run's end"));
            // The callback goes first: it refers to watching, which is emptied on the next line.
            app.standInFrame = nullptr;
            watching.reset();
        }
        dailyRecorder.afterFrame(engine, app.lastFrameSeconds());
        // A pass of the loop may run no frame; the count then has not grown and no length is
        // recorded twice.
        if (options.record && app.framesRun() > recordedFrames) {
            // The replay runs frames of the same lengths, so each meets the same fixed steps.
            recordedFrames = app.framesRun();
            recorder.recordFrameLength(recordedFrames, app.lastFrameSeconds());
            // Typed names replay as `type` lines: the keys themselves reach no script.
            if (engine.hasActiveScene()) {
                recorder.recordEditing(recordedFrames, engine.scene(),
                                       engine.ui().editingField(engine.scene()));
            }
        }
        // The same error can still be there on later passes, so it is printed only when it differs
        // from the last one.
        if (const auto& error = app.captureError(); error && error != captureTrouble) {
            err << "radarline: screenshot: " << *error << "\n";
            captureTrouble = error;
        }
    }
    watcher.finish();

    int status = watcher.failed() || captureTrouble ? 2 : 0;
    if (auto error = dump.close()) {
        err << "radarline: " << *error << "\n";
        // As for every command: standard output that could not be written is status 1.
        status = dump.toStandardOutput() ? 1 : 2;
    }
    if (options.record) {
        // With no field passed as being edited, the recorder can close the entry that was open.
        if (engine.hasActiveScene()) {
            // A name still being typed when the game closed.
            recorder.recordEditing(recordedFrames, engine.scene(), nullptr);
        }
        const std::string text = recorder.text();
        if (auto error = OutputTarget::writeWhole(
                *options.record, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
            err << "radarline: cannot write the recording to '" << options.record->string() << "': " << *error
                << "\n";
            status = 2;
        }
    }
    return status;
}

} // namespace radarline
