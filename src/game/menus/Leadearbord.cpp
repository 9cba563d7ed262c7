#include "game/menus/Leadearbord.h"

#include "engine/core/Engine.h"

#include <cmath>
#include <limits>

namespace radarline {

namespace {

// Points are a float; a report is a whole number. Out of range or not a number reads as nothing won.
std::int64_t reportedScore(float points) {
    if (!(points > 0)) {
        return 0;
    }
    const double rounded = std::floor(static_cast<double>(points));
    return rounded >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(rounded);
}

} // namespace

void Leadearbord::start() {
    if (services_ != nullptr) {
        services_->setDebugLogging(true);
        services_->activate();
    }
}

void Leadearbord::LogIn() {
    if (services_ == nullptr) {
        ProcesAutorizacije(SignInStatus::Failed);
        return;
    }
    // A server answers later, maybe once the menu is gone: the answer goes to the engine's log, which
    // outlives every scene, never to this behaviour.
    DebugLog& log = engine().log();
    services_->authenticate(state_->PlayerName, [&log](SignInStatus status) { logSignIn(log, status); });
}

void Leadearbord::ProcesAutorizacije(SignInStatus status) {
    logSignIn(engine().log(), status);
}

void Leadearbord::logSignIn(DebugLog& log, SignInStatus status) {
    log.write(status == SignInStatus::Success ? "Login Sucess" : "Login failed");
}

void Leadearbord::OnShowLeaderBoard() {
    if (services_ != nullptr) {
        services_->showLeaderboard(leaderboard);
    }
}

void Leadearbord::OnAddScoreToLeaderBorad() {
    if (services_ == nullptr || !services_->isSignedIn()) {
        return;
    }
    DebugLog& log = engine().log();
    services_->reportScore(reportedScore(state_->Points), leaderboard,
                           [&log](bool ok) { log.write(ok ? "Update Score Success" : "Update Score Fail"); });
}

void Leadearbord::OnLogOut() {
    if (services_ != nullptr) {
        services_->signOut();
    }
}

} // namespace radarline
