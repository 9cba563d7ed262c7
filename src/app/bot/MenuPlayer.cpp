#include "app/bot/MenuPlayer.h"

namespace radarline {

namespace {

// A menu that shows nothing to press for this long is not going anywhere.
constexpr std::int64_t kGiveUpFrames = 100;

} // namespace

void MenuPlayer::begin() {
    nextMove_ = moves_.dice.range(5, 40);
    relaunch_ = false;
}

void MenuPlayer::act(std::int64_t frame) {
    if (frame < nextMove_) {
        return;
    }
    nextMove_ = frame + moves_.dice.range(5, 20);
    PlayerView& view = moves_.view;
    if (view.sceneName() == "Instructions") {
        if (view.buttonDoing("exitInstruction.QuitInstruction")) {
            moves_.pressDoing("exitInstruction.QuitInstruction");
            return;
        }
    } else if (newGameNext_ && view.buttonDoing("NewGame.newGame")) {
        if (moves_.pressDoing("NewGame.newGame")) {
            newGameNext_ = false;
            ++moves_.tally.newGames;
        }
        return;
    } else if (!newGameNext_ && view.buttonDoing("NewGame.ContinueGame")) {
        if (moves_.pressDoing("NewGame.ContinueGame")) {
            ++moves_.tally.menuContinues;
        }
        return;
    }
    if (frame > kGiveUpFrames) {
        relaunch_ = true;
    }
}

} // namespace radarline
