#include "game/menus/Leadearbord.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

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

void Leadearbord::fields(FieldWalk& visit) {
    visit("leaderboard", leaderboard);
    visit("txtResult", txtResult);
    visit("resultLeft", resultLeft_);
}

void Leadearbord::fixedUpdate() {
    if (resultLeft_ <= 0) {
        return;
    }
    resultLeft_ -= engine().clock().fixedDeltaTime();
    if (resultLeft_ <= 0 && txtResult != nullptr) {
        txtResult->text.clear();
    }
}

void Leadearbord::showResult(const std::string& text) {
    if (txtResult != nullptr) {
        txtResult->text = text;
        resultLeft_ = kResultSeconds;
    }
}

void Leadearbord::LogIn() {
    if (services_ == nullptr) {
        ProcesAutorizacije(SignInStatus::Failed);
        return;
    }
    // A server answers later, maybe once the menu is gone: the answer always reaches the engine's log,
    // which outlives every scene, and the screen only while this behaviour is still there.
    DebugLog& log = engine().log();
    const std::string name = state_->PlayerName;
    services_->authenticate(name, [&log, here = std::weak_ptr<int>(here_), this, name](SignInStatus status) {
        logSignIn(log, status);
        if (!here.expired()) {
            showSignIn(status, name);
        }
    });
}

void Leadearbord::ProcesAutorizacije(SignInStatus status) {
    logSignIn(engine().log(), status);
    showSignIn(status, state_->PlayerName);
}

void Leadearbord::logSignIn(DebugLog& log, SignInStatus status) {
    log.write(status == SignInStatus::Success ? "Login Sucess" : "Login failed");
}

void Leadearbord::showSignIn(SignInStatus status, const std::string& name) {
    showResult(status == SignInStatus::Success ? "SIGNED IN AS " + name : "SIGN IN FAILED");
}

void Leadearbord::OnShowLeaderBoard() {
    if (services_ != nullptr) {
        services_->showLeaderboard(leaderboard);
    }
}

void Leadearbord::OnAddScoreToLeaderBorad() {
    if (services_ == nullptr || !services_->isSignedIn()) {
        // Nothing is sent; the player learns why.
        showResult("SIGN IN TO SEND A SCORE");
        return;
    }
    const std::int64_t score = reportedScore(state_->Points);
    // An online answer may come after the menu is gone: the result is shown only while it is there.
    DebugLog& log = engine().log();
    services_->reportScore(score, leaderboard,
                           [&log, here = std::weak_ptr<int>(here_), this, score](bool ok) {
                               log.write(ok ? "Update Score Success" : "Update Score Fail");
                               if (!here.expired()) {
                                   showResult(ok ? "SCORE SENT: " + std::to_string(score) : "SCORE NOT SENT");
                               }
                           });
}

void Leadearbord::OnLogOut() {
    if (services_ != nullptr) {
        services_->signOut();
    }
    showResult("SIGNED OUT");
}

} // namespace radarline
