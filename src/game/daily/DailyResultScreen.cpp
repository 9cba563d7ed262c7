/*
 * Fills the result labels once in start() and then submits the run for ranking. The answer comes
 * back through a callback into submitted(), which replaces the waiting text on the rank label.
 * After that update() only waits for the back button, and both ways out in this code go through
 * BackToMenu(). Labels are optional, so each one is tested before it is written.
 */
#include "game/daily/DailyResultScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/daily/DailyChallengeEntry.h"
#include "game/names/SceneNames.h"

namespace radarline {

void DailyResultScreen::fields(FieldWalk& visit) {
    visit("txtDay", txtDay);
    visit("txtPoints", txtPoints);
    visit("txtOutcome", txtOutcome);
    visit("txtRank", txtRank);
    visit("sent", sent_);
}

void DailyResultScreen::start() {
    const DailyChallengeRun& run = game_->daily;
    if (!run.challenge || !run.result) {
        // Nothing to show (a scene opened by hand): the menu is where the player belongs.
        BackToMenu();
        // BackToMenu() does not end this method, and the lines below dereference both the
        // challenge and the result.
        return;
    }
    const DailyChallenge& challenge = *run.challenge;
    const DailyResult& result = *run.result;
    if (txtDay != nullptr) {
        txtDay->text = challenge.date + "  -  THE BATTLE OF DAY " + std::to_string(challenge.level);
    }
    if (txtPoints != nullptr) {
        txtPoints->text = std::to_string(result.points);
    }
    if (txtOutcome != nullptr) {
        txtOutcome->text = result.lost ? "The radar was lost." : "The day is over.";
    }
    DailyChallengeService* service = game_->dailyChallenges;
    if (service == nullptr || run.recording.empty()) {
        if (txtRank != nullptr) {
            txtRank->text = "This run was not recorded, so it is not ranked.";
        }
        return;
    }
    // The waiting text goes up before submit(), because a service may answer inside the call, as
    // OfflineDailyChallenges does. In the other order this text would overwrite the answer.
    if (txtRank != nullptr) {
        txtRank->text = "Sending the run...";
    }
    sent_ = true;
    // The answer may come after the screen is gone. The callback holds a bare `this`, so it first
    // tests this token, kept weakly so as not to prolong its life.
    std::weak_ptr<int> alive = alive_;
    service->submit(challenge, run.recording, result.points, [this, alive](DailySubmission answer) {
        if (!alive.expired()) {
            submitted(answer);
        }
    });
}

void DailyResultScreen::submitted(const DailySubmission& answer) {
    if (txtRank == nullptr) {
        return;
    }
    if (!answer.ranked) {
        txtRank->text = answer.message;
    } else if (!answer.counted) {
        // The figures come from the answer, not from the run just played: 1200 points at rank 5
        // read "Your first run of the day counts: 1200 points, rank 5."
        txtRank->text = "Your first run of the day counts: " + std::to_string(answer.points) +
                        " points, rank " + std::to_string(answer.rank) + ".";
    } else {
        txtRank->text = "RANK " + std::to_string(answer.rank) + " OF THE DAY";
    }
    engine().log().write("daily challenge: " + txtRank->text);
}

void DailyResultScreen::update() {
    if (engine().input().backPressed()) {
        BackToMenu();
    }
}

void DailyResultScreen::BackToMenu() {
    leaveDailyChallenge(*game_);
    engine().loadScene(scene_names::kMenu);
}

} // namespace radarline
