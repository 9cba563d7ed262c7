#include "app/HeadlessRun.h"

#include "app/DailyChallengeFile.h"
#include "app/DailyRunRecorder.h"
#include "app/DesktopServer.h"
#include "app/GameSession.h"
#include "app/RunInputs.h"
#include "app/StepWatcher.h"
#include "engine/storage/OutputTarget.h"
#include "game/names/SceneNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"
#include "proof/PlayedScript.h"
#include "proof/RecordingHeader.h"
#include "proof/RunProof.h"
#include "proof/ScriptedFrames.h"

#include <chrono>
#include <functional>
#include <thread>

namespace radarline {

namespace {

// Hands the game every answer its requests are waiting for, including those of requests the answers
// themselves make (a sign-in before a hand-in). The transport gives up on a silent server by itself;
// this bound is only a backstop.
void waitForAnswers(GameSession& session) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    session.betweenFrames();
    while (session.pendingRequests() > 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        session.betweenFrames();
    }
}

} // namespace

int runHeadless(const RunOptions& options, const std::filesystem::path& dataFolder, std::ostream& out,
                std::ostream& err, const ScreenshotWriter& writeScreenshot) {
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
    // Nobody hears a headless run: its music is silence, drawn as in a window.
    session.game().music.silenceUncomposed();
    Engine& engine = session.engine();
    connectDesktopServer(options, dataFolder, session);
    if (options.screen) {
        engine.screen().width = options.screen->first;
        engine.screen().height = options.screen->second;
    }
    if (options.density) {
        engine.screen().density = *options.density;
    }
    if (options.level) {
        session.enterDay(*options.level);
    }
    if (auto error = session.applySets(options.sets)) {
        err << "radarline: --set " << *error << "\n";
        return 2;
    }
    std::optional<DailyChallenge> challenge;
    if (options.daily) {
        auto loaded = loadDailyChallenge(*options.daily);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            err << "radarline: " << *error << "\n";
            return 2;
        }
        challenge = std::get<DailyChallenge>(loaded);
        session.game().daily.challenge = challenge;
    }
    if (auto error =
            session.start(challenge ? std::optional<std::string>(scene_names::kBattle) : options.scene)) {
        err << "radarline: " << *error << "\n";
        return 2;
    }

    DrawList picture;
    StepWatcher watcher(
        options, session, dump,
        [&](const std::filesystem::path& file) {
            engine.render(picture);
            if (!writeScreenshot) {
                return std::optional<std::string>(
                    "this program takes no screenshots; radarline-desktop does");
            }
            return writeScreenshot(picture, engine.screen().width, engine.screen().height, file);
        },
        err);
    watcher.attach();

    // A challenge ends with its day, and at the latest where its proof would give up.
    const ProofBudget budget;
    const auto steps = static_cast<std::uint64_t>(options.steps.value_or(budget.maxSteps));
    const float frameSeconds = options.frameTime.value_or(engine.clock().fixedDeltaTime());
    ScriptedFrames frames(engine, script ? &*script : nullptr, frameSeconds);
    PlayedScript played;
    if (options.record) {
        frames.recordInto(&played);
    }
    // A challenge played from the menu is recorded for its result screen to hand in, as in a window.
    DailyRunRecorder dailyRecorder(session.game());
    // Headless frames take no real time, so a server's answer would come in whichever frame the machine's
    // speed decides. Each frame waits for the answers asked for (within the transport's time limits), so
    // that they come in the frame after their request and the run plays the same every time.
    frames.beforeEachFrame = [&] {
        waitForAnswers(session);
        dailyRecorder.beforeFrame(engine);
    };
    frames.afterEachFrame = [&](float seconds) { dailyRecorder.afterFrame(engine, seconds); };
    const DailyChallengeRun& daily = session.game().daily;
    std::function<bool()> dayOver;
    std::optional<std::int64_t> maxFrames;
    if (challenge) {
        dayOver = [&daily] { return daily.result.has_value(); };
        maxFrames = budget.maxFrames();
    }
    switch (frames.run(steps, dayOver, maxFrames)) {
    case ScriptedFrames::End::PausedAndScriptEnded:
        err << "radarline: the game is paused and the input script has no events left; stopping at step "
            << engine.clock().fixedStepCount() << "\n";
        break;
    case ScriptedFrames::End::Quit:
        err << "radarline: the game asked to quit; stopping at step " << engine.clock().fixedStepCount()
            << "\n";
        break;
    case ScriptedFrames::End::FrameLimit:
        err << "radarline: " << frames.frames() << " frames ran without finishing the day; stopping at step "
            << engine.clock().fixedStepCount() << "\n";
        break;
    case ScriptedFrames::End::Steps:
    case ScriptedFrames::End::Stopped:
        break;
    }
    // Answers still on their way when the run ends (a run being proved) still reach the log.
    waitForAnswers(session);
    watcher.finish();
    int status = watcher.failed() ? 2 : 0;
    if (auto error = dump.close()) {
        err << "radarline: " << *error << "\n";
        // As for every command: standard output that could not be written is status 1.
        status = dump.toStandardOutput() ? 1 : 2;
    }
    if (challenge && !daily.result) {
        err << "radarline: the daily challenge's day was not over when the run ended; nothing to record\n";
        return status == 0 ? 1 : status;
    }
    if (challenge) {
        err << "radarline: daily challenge of day " << challenge->day << ": " << daily.result->points
            << " points\n";
    }
    if (options.record) {
        std::string text;
        if (challenge) {
            RecordingHeader header;
            header.version = gameVersion();
            header.day = challenge->day;
            header.points = daily.result->points;
            header.width = engine.screen().width;
            header.height = engine.screen().height;
            header.trackballPercent = session.game().options.trackballPercent;
            text = header.format();
        }
        text += "# input as played: one line an event, each starting with its frame\n";
        text += played.text();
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
