/*
 * Asks the service for today's challenge, with the loading canvas shown meanwhile, and either
 * reports the failure in the menu or goes into the battle.
 */
#include "game/menus/DailyChallengeButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "game/GameContext.h"
#include "game/daily/DailyChallengeEntry.h"
#include "game/names/SceneNames.h"

namespace radarline {

void DailyChallengeButton::fields(FieldWalk& visit) {
    visit("canvasLoading", canvasLoading);
    visit("txtMessage", txtMessage);
    visit("asking", asking_);
}

void DailyChallengeButton::PlayDailyChallenge() {
    if (asking_) {
        return;
    }
    DailyChallengeService* service = game_->dailyChallenges;
    if (service == nullptr) {
        if (txtMessage != nullptr) {
            txtMessage->text = "The daily challenge is not available here.";
        }
        return;
    }
    // Set before the request, so that an answer arriving within the call itself can still clear
    // it.
    asking_ = true;
    if (canvasLoading != nullptr) {
        canvasLoading->setActive(true);
    }
    std::weak_ptr<int> alive = alive_;
    service->today([this, alive](std::optional<DailyChallenge> challenge, std::string error) {
        // This check comes before any member is touched, because the button may be gone by the
        // time the answer arrives.
        if (alive.expired()) {
            return;
        }
        asking_ = false;
        if (!challenge) {
            if (canvasLoading != nullptr) {
                canvasLoading->setActive(false);
            }
            if (txtMessage != nullptr) {
                txtMessage->text = "No daily challenge: " + error;
            }
            engine().log().write("daily challenge: " + error);
            return;
        }
        // The challenge is put into the game context before the battle scene that is to play it is
        // loaded.
        enterDailyChallenge(*game_, *challenge);
        engine().loadScene(scene_names::kBattle);
    });
}

} // namespace radarline
