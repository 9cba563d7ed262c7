#pragma once

#include "app/bot/BotMoves.h"

#include <cstdint>

namespace radarline {

// Plays the menus: continues the campaign, or starts a new one once the last was lost beyond paying
// for, and leaves the instructions. A scene that offers none of these (the menu is still a placeholder)
// asks for the app to be started again instead.
class MenuPlayer {
public:
    explicit MenuPlayer(BotMoves& moves) : moves_(moves) {}

    void begin();
    void act(std::int64_t frame);
    // The campaign cannot go on (lost, and no power left to pay): the next menu starts a new one.
    void campaignOver() { newGameNext_ = true; }
    bool wantsNewGame() const { return newGameNext_; }
    // Nothing here to press for a while: the player closes the app and starts it again.
    bool wantsRelaunch() const { return relaunch_; }

private:
    BotMoves& moves_;
    std::int64_t nextMove_ = 0;
    bool newGameNext_ = false;
    bool relaunch_ = false;
};

} // namespace radarline
