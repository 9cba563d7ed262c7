#include "app/GameSession.h"

#include "app/IntroVideo.h"
#include "game/campaign/CampaignDay.h"
#include "game/scenes/GameScenes.h"
#include "game/state/GameStateFields.h"
#include "proof/RecordingHeader.h"

#include <chrono>

namespace radarline {

namespace {

// Today, as days since 1970-01-01 in UTC: the system clock counts from that midnight, so a whole
// number of days is a date of the calendar.
long long utcDayNumber() {
    constexpr long long kSecondsADay = 24 * 60 * 60;
    const long long seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Rounded down, also before 1970 (a clock set wrong), where the quotient alone would round up.
    return seconds >= 0 ? seconds / kSecondsADay : -((-seconds + kSecondsADay - 1) / kSecondsADay);
}

} // namespace

GameSession::GameSession(PlatformServices services, std::uint64_t seed)
    : video_(makeVideoCodec()), engine_(std::move(services), seed),
      services_(engine_.dataFolder(), engine_.log()), dailyChallenges_(utcDayNumber) {
    game_.services = &services_;
    game_.dailyChallenges = &dailyChallenges_;
    // Headless runs decode too, so that dumps and screenshots of the instructions show the video.
    engine_.setVideoCodec(video_.get());
    game_.loadIntroVideo = introVideoClip;
    // The player's settings from the last run: the picture from the first frame, the trackball from
    // the first battle.
    game_.options = PlayerOptions::load(engine_);
    game_.options.applyTo(engine_);
    registerGameScenes(engine_, game_);
}

void GameSession::goOnline(std::unique_ptr<HttpTransport> transport) {
    onlineChallenges_.reset();
    onlineServices_.reset();
    account_.reset();
    transport_ = std::move(transport);
    account_ = std::make_unique<OnlineAccount>(*transport_, engine_.dataFolder(), engine_.log(),
                                               engine_.storageSync());
    onlineServices_ = std::make_unique<OnlineGameServices>(*account_);
    // In a challenge the campaign, and the name it is played under, is put aside.
    onlineChallenges_ = std::make_unique<OnlineDailyChallenges>(*account_, [this] {
        return game_.daily.campaign ? game_.daily.campaign->PlayerName : game_.state.PlayerName;
    });
    game_.services = onlineServices_.get();
    game_.dailyChallenges = onlineChallenges_.get();
    engine_.log().write("online: the leaderboard and the daily challenge use " + transport_->origin());
}

void GameSession::watch(const std::string& player, const std::string& recording,
                        std::function<void(std::string)> failed) {
    std::string error;
    const auto header = RecordingHeader::parse(recording, error);
    if (!transport_ || !header) {
        failed(header ? "Runs can be watched only online." : "The run's recording cannot be read.");
        return;
    }
    // The recording names its day; the day's seed and level come from the server, as for the proof.
    HttpRequest request;
    request.path = "/v1/daily/" + std::to_string(header->day);
    transport_->send(std::move(request), [this, player, recording,
                                          failed = std::move(failed)](HttpAnswer answer) {
        const auto challenge = answer.status == 200 ? challengeFromJson(answer.body) : std::nullopt;
        if (!challenge) {
            failed(answer.status == 200 ? "The server's challenge cannot be read." : answerTrouble(answer));
            return;
        }
        std::string trouble;
        auto run = WatchedRun::open(recording, *challenge, trouble);
        if (!run) {
            engine_.log().write("watch: the run of " + player + " cannot be shown: " + trouble);
            failed(trouble);
            return;
        }
        watch_ = std::make_unique<WindowWatch>(std::move(run), player);
    });
}

void GameSession::betweenFrames() {
    if (transport_) {
        transport_->deliver();
    }
}

void GameSession::enterDay(int day) {
    enterCampaignDay(game_.state, day);
}

std::optional<std::string>
GameSession::applySets(const std::vector<std::pair<std::string, std::string>>& sets) {
    for (const auto& [field, value] : sets) {
        if (auto error = setGameStateField(game_.state, field, value)) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<std::string> GameSession::start(const std::optional<std::string>& scene) {
    const std::string name = scene.value_or(kOpeningScene);
    if (!engine_.hasScene(name)) {
        std::string known;
        for (const std::string& s : gameSceneNames()) {
            known += (known.empty() ? "" : ", ") + s;
        }
        return "unknown scene '" + name + "' (scenes: " + known + ")";
    }
    engine_.loadSceneNow(name);
    return std::nullopt;
}

} // namespace radarline
