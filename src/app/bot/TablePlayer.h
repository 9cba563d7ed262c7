#pragma once

#include "app/bot/BotMoves.h"

#include <cstdint>

namespace radarline {

// Plays the after-action table: answers the rating prompt, shops with the power it can see, pays to
// fight a lost day again (selling upgrades when the price is out of reach), and goes on to the next
// day, or now and then quits to the menu.
class TablePlayer {
public:
    explicit TablePlayer(BotMoves& moves) : moves_(moves) {}

    void begin();
    void act(std::int64_t frame);
    // Lost, with nothing left to sell and too little power to fight again: the campaign is over.
    bool broke() const { return broke_; }

private:
    bool answerPrompts();
    bool shop();
    bool sellSomething();
    bool behindTheClosedPrompt();

    BotMoves& moves_;
    std::int64_t nextMove_ = 0;
    int purchasesLeft_ = 0;
    bool quitToday_ = false;
    bool closedOnce_ = false;
    // The continue prompt was closed to sell upgrades back, or to quit; everything sellable is sold.
    bool raising_ = false;
    bool quitting_ = false;
    bool soldOut_ = false;
    bool broke_ = false;
};

} // namespace radarline
