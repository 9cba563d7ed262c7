/*
 * Plays the game headless, day after day, and stops at the first fault. run() launches the app and
 * calls playFrame until enough days have ended; a frame lets the current scene's player act, hands
 * its touches to the engine, steps the engine and asks the checks for a failure. sceneChanged
 * starts the next player and keeps the day counts and the digest. The app may be closed and
 * launched again within one run, so the totals live in BotRun, while the engine, the players and
 * the recent log lines live in App.
 */
#include "app/bot/BotRun.h"

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/bot/BattlePilot.h"
#include "app/bot/BotHands.h"
#include "app/bot/MenuPlayer.h"
#include "app/bot/PlayerView.h"
#include "app/bot/SoakChecks.h"
#include "app/bot/TablePlayer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/OutputTarget.h"
#include "engine/util/JsonWriter.h"
#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveFiles.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/LoggingUrlOpener.h"

#include <chrono>
#include <cstring>
#include <deque>

namespace radarline {

namespace {

// Longer than any scene lasts when the game goes as it should: a battle is 3000 steps plus the two
// seconds after a defeat and a pause; a table tallies within a few hundred.
std::int64_t patienceFor(const std::string& scene) {
    // playFrame fails a battle on its 4001st frame, so a change that makes a scene last longer
    // needs a larger number here.
    if (scene == scene_names::kBattle) {
        return 4000;
    }
    return scene == scene_names::kTable ? 4000 : 2000;
}

// The bot's own dice are seeded apart from the game's generator, so a change in how the bot plays does
// not change what the game draws, and the other way round.
std::uint64_t diceSeed(std::uint64_t seed) {
    // XOR with a constant maps different seeds to different dice seeds: seed 1 gives
    // 0x9E3779B97F4A7C14. The dice belong to BotRun and carry on through a relaunch.
    return seed ^ 0x9E3779B97F4A7C15ull;
}

} // namespace

// One run of the app: what a player starts when they open the game.
struct BotRun::App {
    // The members are built in the order they are declared below: the session needs the log, audio
    // and URL opener, the view and hands need its engine, and the three players need the moves.
    // Reordering the fields would hand out parts that are not built yet.
    App(BotRun& run, std::uint64_t seed)
        : log([&run](std::string_view line) { run.log(line); }), urls(log),
          session(PlatformServices{audio, urls, log, run.folder_, NumberLocale{}}, seed),
          view(session.engine()), hands(session.engine()), moves{view, hands, run.dice_, run.tally_,
                                                                 [&run](std::string_view line) {
                                                                     run.err_ << "bot: " << line << "\n";
                                                                 }},
          pilot(moves), table(moves), menu(moves, run.options_.playerName, run.campaign_) {}

    DebugLog log;
    HeadlessAudio audio;
    LoggingUrlOpener urls;
    GameSession session;
    PlayerView view;
    BotHands hands;
    BotMoves moves;
    BattlePilot pilot;
    TablePlayer table;
    MenuPlayer menu;
    std::deque<std::string> lastLines;
};

BotRun::BotRun(const BotOptions& options, std::filesystem::path dataFolder, std::ostream& err)
    : options_(options), folder_(std::move(dataFolder)), err_(err), dice_(diceSeed(options.seed)) {}

BotRun::~BotRun() = default;

void BotRun::log(std::string_view line) {
    ++gameLogLines_;
    if (options_.verbose) {
        err_ << "log: " << line << "\n";
    }
    // app_ is still null while App's constructor runs; lines logged then are counted but not kept
    // for failed().
    if (app_) {
        app_->lastLines.emplace_back(line);
        if (app_->lastLines.size() > 8) {
            app_->lastLines.pop_front();
        }
    }
}

// Writes a save with the player's name, the given day and the starting power, the rest as a fresh
// GameState has it. On failure it sets failure_ and returns false, and the callers then end the
// run.
bool BotRun::writeStartSave(int level) {
    // A campaign begun far along, written as `radarline save write` would: the bot then continues it.
    GameState start;
    start.PlayerName = options_.playerName;
    start.Level = level;
    start.Money = options_.startMoney;
    if (auto error =
            writeSaveFile(playerSaveFilePath(folder_, options_.playerName), playerDataFromState(start))) {
        // Played on, the run would soak another campaign than the one asked for and call it clean.
        failure_ = "cannot write the starting save: " + *error;
        return false;
    }
    return true;
}

void BotRun::launch() {
    // The checks are about to be replaced, so their counts go into the totals first, and report()
    // adds the live checks on top: 5 saves before a relaunch and 3 after are reported as 8.
    if (checks_) {
        earlierSaves_ += checks_->saves();
        earlierTablesWithProblem_ += checks_->tablesWithSaveProblem();
        if (!checks_->lastSaveProblem().empty()) {
            lastSaveProblem_ = checks_->lastSaveProblem();
        }
    }
    // The checks were given this app's engine and state, so they go first. The old app goes before
    // the new one is built, so two sessions do not share the data folder.
    checks_.reset();
    app_.reset();
    // Each launch takes a seed one higher than the last, so a reopened game does not start from
    // the same seed again, while a replay still gets the same series.
    app_ = std::make_unique<App>(*this, options_.seed + launches_);
    ++launches_;
    Engine& engine = app_->session.engine();
    engine.screen().width = options_.screen.first;
    engine.screen().height = options_.screen.second;
    // The app opens as it does for a player, on its start-up scene; the menu it leads to loads the
    // campaign.
    const GameState& s = app_->session.game().state;
    checks_ = std::make_unique<SoakChecks>(engine, s, folder_);
    // Set before start() so that steps are checked from the beginning. The observer looks checks_
    // up at each step, so checks_ must not be empty while the engine can still step.
    engine.setStepObserver([this] { checks_->afterStep(); });
    app_->session.start(std::nullopt);
    // Cleared so that playFrame takes the new engine's first scene as a change, even if its load
    // count matches the old engine's.
    sceneLoad_ = 0;
    scene_.clear();
}

void BotRun::sampleMemory() {
    dayMemory_.push_back(MemorySample::now());
}

std::optional<std::string> BotRun::memoryGrowth() const {
    // The first days fill caches and pools; growth is judged from a tenth of the run on, and only over
    // runs long enough for a leak of a scene's worth a day to stand out from the allocator's noise.
    if (dayMemory_.size() < 100) {
        return std::nullopt;
    }
    // With 250 samples from is 25: the early peak comes from samples 25 to 49, the late one from
    // 225 to 249. Growth equal to the limit still passes.
    const std::size_t from = dayMemory_.size() / 10;
    std::int64_t early = 0;
    for (std::size_t i = from; i < 2 * from; ++i) {
        early = std::max(early, dayMemory_[i].heldKiB);
    }
    std::int64_t late = 0;
    for (std::size_t i = dayMemory_.size() - from; i < dayMemory_.size(); ++i) {
        late = std::max(late, dayMemory_[i].heldKiB);
    }
    if (early > 0 && late - early > options_.memoryGrowthKiB) {
        return "memory grew from " + std::to_string(early) + " KiB (day " + std::to_string(from) +
               " on) to " + std::to_string(late) + " KiB over the last days";
    }
    return std::nullopt;
}

void BotRun::sceneChanged(const std::string& from, const std::string& to) {
    App& app = *app_;
    const GameState& s = app.session.game().state;
    // A finger still down from the old scene is lifted here, and the deliver() later in this frame
    // passes that on, so the new scene does not begin in the middle of a drag.
    if (app.hands.fingerDown()) {
        app.hands.touchUp();
    }
    // Only a battle that reaches its table counts as a day; one left for another scene does not.
    if (from == scene_names::kBattle && to == scene_names::kTable) {
        ++days_;
        (s.GameOver ? lost_ : won_) += 1;
        kills_ += static_cast<std::int64_t>(s.Hits);
        // The campaign as it stands after each day, folded into one number that a replay must match.
        const PlayerData record = playerDataFromState(s);
        // Each byte goes in by XOR and then a multiplication, so the order of the fields matters
        // as well as their values. Floats are folded by their bytes, so even a tiny rounding
        // difference shows. Adding or moving a field makes new digests incomparable with old ones.
        auto fold = [this](const void* bytes, std::size_t size) {
            const auto* p = static_cast<const unsigned char*>(bytes);
            for (std::size_t i = 0; i < size; ++i) {
                digest_ = (digest_ ^ p[i]) * 1099511628211ull;
            }
        };
        for (float v : {record.missiles, record.points, record.money, record.RadarUpdate, record.RocketUpdate,
                        record.RearmUpdate, record.TDRate, s.Hits, s.Miss, s.LevelPoints}) {
            fold(&v, sizeof v);
        }
        fold(&record.level, sizeof record.level);
        fold(&record.BrojRestarta, sizeof record.BrojRestarta);
    }
    if (climbPending_ && to != scene_names::kBattle && to != scene_names::kTable) {
        // The lost campaign was saved on the way out; the next one starts one day past the highest,
        // set up as `save write` would, and the menu continues it.
        climbPending_ = false;
        // highestLevel_ is raised only at the end of this method: after reaching day 37 the new
        // save starts at day 38. A failed write leaves failure_ set, which playFrame looks at as
        // soon as this returns.
        if (!writeStartSave(highestLevel_ + 1)) {
            return;
        }
        campaign_ = CampaignMemory{true, false};
        checks_->filesChangedOutside();
    }
    if (to == scene_names::kBattle) {
        if (firstLevel_ == 0) {
            firstLevel_ = s.Level;
        }
        sampleMemory();
        app.pilot.begin();
    } else if (to == scene_names::kTable) {
        app.table.begin();
    } else {
        app.menu.begin();
    }
    highestLevel_ = std::max(highestLevel_, s.Level);
}

bool BotRun::playFrame() {
    App& app = *app_;
    Engine& engine = app.session.engine();
    // Compared by load count and not by name, so a battle loaded straight after a battle also
    // starts its player and its frame count afresh.
    if (engine.sceneLoads() != sceneLoad_) {
        const std::string from = scene_;
        sceneLoad_ = engine.sceneLoads();
        scene_ = engine.scene().name();
        framesInScene_ = 0;
        sceneChanged(from, scene_);
        if (failure_) {
            return false;
        }
    }
    ++framesInScene_;
    ++frames_;
    if (scene_ == scene_names::kBattle) {
        app.pilot.act(framesInScene_);
    } else if (scene_ == scene_names::kTable) {
        app.table.act(framesInScene_);
        // The flag set here blocks this branch on the following frames, so one lost campaign is
        // counted once even if broke() stays true. With --climb the loss waits in climbPending_
        // until a scene other than battle or table loads.
        if (app.table.broke() && !campaign_.over && !climbPending_) {
            (options_.climb ? climbPending_ : campaign_.over) = true;
            ++campaignsLost_;
        }
    } else {
        app.menu.act(framesInScene_);
        if (app.menu.fault()) {
            failure_ = app.menu.fault();
            return false;
        }
    }
    // The order matters: what act() did must reach the engine before its frame, and the checks are
    // then given the clicks of that same frame. The engine advances by its fixed step, not by the
    // time that really passed.
    app.hands.deliver();
    engine.frame(engine.clock().fixedDeltaTime());
    checks_->afterFrame(app.hands.clickedThisFrame());
    if (checks_->failure()) {
        failure_ = checks_->failure();
        return false;
    }
    if (engine.quitRequested()) {
        if (scene_ != scene_names::kMenu) {
            failure_ = "the app closed itself in scene " + scene_;
            return false;
        }
        // The player closed the app from the menu and opens it again.
        launch();
        // launch() has destroyed the App that app and engine refer to, so nothing below may run.
        return true;
    }
    if (framesInScene_ > patienceFor(scene_)) {
        failure_ = "stuck in scene " + scene_ + " for " + std::to_string(framesInScene_) + " frames" +
                   (engine.clock().timeScale() == 0 ? " with its clock stopped" : "");
        return false;
    }
    return true;
}

// Prints the fault with what helps to study it and returns the exit status 1. It does not set
// failure_, which report() reads, so callers set that themselves.
int BotRun::failed(const std::string& message) {
    const std::string now = app_ ? app_->session.engine().scene().name() : std::string();
    err_ << "bot: FAILED on day " << days_ + 1 << " (frame " << framesInScene_ << " of scene " << scene_
         << (now != scene_ ? ", on the way to " + now : std::string()) << "): " << message << "\n";
    // A starting save that could not be written fails the run before launch(), and there is then
    // no log or state to show.
    if (app_) {
        for (const std::string& line : app_->lastLines) {
            err_ << "bot: game log: " << line << "\n";
        }
        const std::filesystem::path dumpFile = folder_ / "bot-failure-dump.json";
        const std::string dump = dumpState(app_->session.engine(), app_->session.game().state) + "\n";
        if (auto error = OutputTarget::writeWhole(
                dumpFile, {reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size()})) {
            err_ << "bot: the state at the fault was not written to " << dumpFile.string() << ": " << *error
                 << "\n";
        } else {
            err_ << "bot: the state at the fault: " << dumpFile.string() << "\n";
        }
    }
    err_ << "bot: replay with: " << options_.replayCommand() << "\n";
    return 1;
}

int BotRun::run() {
    const auto began = std::chrono::steady_clock::now();
    // A save already in the folder is not overwritten here: its campaign goes on, whatever day or
    // power was asked for. --start-money alone writes a save at day 1.
    if ((options_.startLevel || options_.startMoney != 25000) &&
        !std::filesystem::exists(playerSaveFilePath(folder_, options_.playerName)) &&
        !writeStartSave(options_.startLevel.value_or(1))) {
        seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return failed(*failure_);
    }
    // Read after the starting save may have been written, and before launch() hands campaign_ to
    // the menu player.
    campaign_.exists = std::filesystem::exists(playerSaveFilePath(folder_, options_.playerName));
    launch();
    int status = 0;
    while (true) {
        // Done once the last day's table has tallied and offers the next step.
        if (days_ >= options_.days && scene_ == scene_names::kTable && framesInScene_ > 1 &&
            (app_->view.usable(widget_names::kNextDayButton) ||
             app_->view.shown(widget_names::kContinuePrompt))) {
            // Leaving before the next playFrame keeps the table player from acting on that button
            // and starting another day.
            break;
        }
        if (!playFrame()) {
            status = failed(*failure_);
            break;
        }
    }
    if (status == 0) {
        // Judged only when the play itself was clean, so an earlier fault keeps its place in
        // failure_.
        if (auto growth = memoryGrowth()) {
            failure_ = growth;
            status = failed(*growth);
        }
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return status;
}

std::string BotRun::report() const {
    JsonWriter json;
    json.beginObject();
    json.key("seed").value(static_cast<long long>(options_.seed));
    json.key("days").value(static_cast<long long>(days_));
    json.key("won").value(static_cast<long long>(won_));
    json.key("lost").value(static_cast<long long>(lost_));
    json.key("firstLevel").value(firstLevel_);
    json.key("highestLevel").value(highestLevel_);
    // A run that failed before its first launch has no app, and its report then goes without
    // finalLevel.
    if (app_) {
        json.key("finalLevel").value(app_->session.game().state.Level);
    }
    json.key("kills").value(static_cast<long long>(kills_));
    json.key("shots").value(static_cast<long long>(tally_.shots));
    json.key("flareRings").value(static_cast<long long>(tally_.flareRings));
    json.key("shopBuys").value(static_cast<long long>(tally_.shopBuys));
    json.key("shopSales").value(static_cast<long long>(tally_.shopSales));
    json.key("pauses").value(static_cast<long long>(tally_.pauses));
    json.key("pausedTries").value(static_cast<long long>(tally_.pausedTries));
    json.key("restarts").value(static_cast<long long>(tally_.restarts));
    json.key("battleMenuQuits").value(static_cast<long long>(tally_.menuQuits));
    json.key("tableQuits").value(static_cast<long long>(tally_.tableQuits));
    json.key("paidContinues").value(static_cast<long long>(tally_.paidContinues));
    json.key("closedContinues").value(static_cast<long long>(tally_.closedContinues));
    json.key("ratingPrompts").value(static_cast<long long>(tally_.ratings));
    json.key("menuContinues").value(static_cast<long long>(tally_.menuContinues));
    json.key("newGames").value(static_cast<long long>(tally_.newGames));
    json.key("campaignsLost").value(static_cast<long long>(campaignsLost_));
    json.key("namesTyped").value(static_cast<long long>(tally_.namesTyped));
    json.key("instructionsRead").value(static_cast<long long>(tally_.instructionsRead));
    json.key("backPresses").value(static_cast<long long>(tally_.backPresses));
    json.key("focusLosses").value(static_cast<long long>(tally_.focusLosses));
    json.key("appCloses").value(static_cast<long long>(tally_.appCloses));
    json.key("skippedMoves").beginObject();
    for (const auto& [what, count] : tally_.skipped) {
        json.key(what).value(static_cast<long long>(count));
    }
    json.endObject();
    const bool checked = checks_ != nullptr;
    json.key("saves").value(static_cast<long long>(earlierSaves_ + (checked ? checks_->saves() : 0)));
    json.key("tablesWithSaveProblem")
        .value(static_cast<long long>(earlierTablesWithProblem_ +
                                      (checked ? checks_->tablesWithSaveProblem() : 0)));
    // A problem seen by the live checks is the newer one and wins; otherwise the one launch() kept
    // is shown.
    json.key("lastSaveProblem")
        .value(checked && !checks_->lastSaveProblem().empty() ? checks_->lastSaveProblem()
                                                              : lastSaveProblem_);
    json.key("frames").value(static_cast<long long>(frames_));
    json.key("gameLogLines").value(static_cast<long long>(gameLogLines_));
    // Room for sixteen hex digits and the closing zero. The digest is written as a string because
    // many JSON readers hold numbers as doubles, which are exact only up to 2^53.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digest_));
    json.key("digest").value(std::string(digest));
    json.key("seconds").value(seconds_);
    json.key("daysPerSecond").value(seconds_ > 0 ? static_cast<double>(days_) / seconds_ : 0.0);
    const MemorySample now = MemorySample::now();
    // The first sample dates from the first battle load; a run that ended before any battle shows
    // 0 here.
    json.key("residentStartKiB")
        .value(static_cast<long long>(dayMemory_.empty() ? 0 : dayMemory_.front().residentKiB));
    json.key("residentEndKiB").value(static_cast<long long>(now.residentKiB));
    json.key("peakKiB").value(static_cast<long long>(now.peakKiB));
    json.key("failure").value(failure_.value_or(""));
    json.endObject();
    return json.str();
}

} // namespace radarline
