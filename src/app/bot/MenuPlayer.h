#pragma once

#include "app/bot/BotMoves.h"

#include <cstdint>
#include <optional>
#include <string>

namespace radarline {

// What the player remembers of their campaign from one run of the app to the next.
struct CampaignMemory {
    // A campaign is on disk to continue.
    bool exists = false;
    // It was lost beyond paying for: the next menu starts a new one.
    bool over = false;
};

// Plays the shell around the battles: waits out the start-up scene, types the player's name into the
// menu's name field, continues the campaign (or starts one when there is none, or the last was lost
// beyond paying for), now and then reads the instructions or closes the app from the menu, and leaves
// the instructions when they come.
class MenuPlayer {
public:
    MenuPlayer(BotMoves& moves, std::string playerName, CampaignMemory& campaign)
        : moves_(moves), name_(std::move(playerName)), campaign_(campaign) {}

    // A scene of the shell was loaded: draws what the player does in it.
    void begin();
    void act(std::int64_t frame);
    // The menu did not do what the player asked (the name field, a refused start): why.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    void playMenu();
    void playInstructions();
    // The name as typed, now and then with a stray space the field must take out again.
    std::string typing();

    BotMoves& moves_;
    std::string name_;
    CampaignMemory& campaign_;
    std::int64_t nextMove_ = 0;
    // New game was pressed on the menu: once the menu has gone, the new campaign is the one on disk.
    bool newGamePressed_ = false;
    // This visit's plan.
    bool typed_ = false;
    bool retype_ = false;
    bool readInstructions_ = false;
    bool closeApp_ = false;
    bool watchAgain_ = false;
    int startsAsked_ = 0;
    std::optional<std::string> fault_;
};

} // namespace radarline
