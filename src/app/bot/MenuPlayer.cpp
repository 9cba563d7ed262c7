#include "app/bot/MenuPlayer.h"

#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"

namespace radarline {

namespace {

constexpr const char* kNameEntry = "EnterName.UnosNovogImena";
constexpr const char* kNewGame = "NewGame.newGame";
constexpr const char* kContinue = "NewGame.ContinueGame";
constexpr const char* kInstructions = "NewGame.Instruction";
constexpr const char* kLeaveInstructions = "exitInstruction.QuitInstruction";
constexpr const char* kWatchAgain = "exitInstruction.PonoviInstruction";
// A menu that still stands after this many presses of new game or continue has refused the player.
constexpr int kStartPresses = 3;

} // namespace

void MenuPlayer::begin() {
    if (newGamePressed_ && moves_.view.sceneName() != scene_names::kMenu) {
        newGamePressed_ = false;
        campaign_ = CampaignMemory{true, false};
    }
    nextMove_ = moves_.dice.range(5, 40);
    typed_ = false;
    startsAsked_ = 0;
    // The name shown is last time's; a player retypes it now and then anyway.
    retype_ = moves_.chance(0.3f);
    readInstructions_ = moves_.chance(0.1f);
    closeApp_ = moves_.chance(0.15f);
    watchAgain_ = moves_.chance(0.2f);
}

std::string MenuPlayer::typing() {
    std::string typed = name_;
    if (typed.size() > 1 && moves_.chance(0.25f)) {
        typed.insert(static_cast<std::size_t>(moves_.dice.range(1, static_cast<int>(typed.size()))), " ");
    }
    return typed;
}

void MenuPlayer::playMenu() {
    PlayerView& view = moves_.view;
    const std::optional<std::string> field = view.fieldDoing(kNameEntry);
    if (field && !typed_ && (retype_ || view.fieldText(*field) != name_)) {
        moves_.hands.type(*field, typing());
        typed_ = true;
        ++moves_.tally.namesTyped;
        return;
    }
    if (!field) {
        // Without the field the menu starts whatever name it shows: not this player's campaign.
        fault_ = "the menu shows no name field bound to " + std::string(kNameEntry);
        return;
    }
    if (view.fieldText(*field) != name_) {
        fault_ =
            "the name field shows '" + view.fieldText(*field) + "' after the player typed '" + name_ + "'";
        return;
    }
    if (readInstructions_) {
        readInstructions_ = false;
        if (moves_.pressDoing(kInstructions)) {
            ++moves_.tally.instructionsRead;
        }
        return;
    }
    if (closeApp_) {
        // Back on the menu closes the app; the run starts it again.
        closeApp_ = false;
        moves_.hands.back();
        ++moves_.tally.appCloses;
        return;
    }
    if (startsAsked_ >= kStartPresses) {
        const std::string told = view.label(widget_names::kMessageText);
        fault_ = "the menu did not start the campaign after " + std::to_string(startsAsked_) + " presses" +
                 (told.empty() ? std::string() : " and says: " + told);
        return;
    }
    ++startsAsked_;
    if (campaign_.over || !campaign_.exists) {
        if (moves_.pressDoing(kNewGame)) {
            newGamePressed_ = true;
            ++moves_.tally.newGames;
        }
    } else if (moves_.pressDoing(kContinue)) {
        ++moves_.tally.menuContinues;
    }
}

void MenuPlayer::playInstructions() {
    if (watchAgain_) {
        watchAgain_ = false;
        moves_.pressDoing(kWatchAgain);
        return;
    }
    // Back leaves them as their own button does.
    if (moves_.chance(0.2f)) {
        moves_.hands.back();
    } else {
        moves_.pressDoing(kLeaveInstructions);
    }
}

void MenuPlayer::act(std::int64_t frame) {
    if (frame < nextMove_ || fault_) {
        return;
    }
    nextMove_ = frame + moves_.dice.range(5, 20);
    const std::string scene = moves_.view.sceneName();
    if (scene == scene_names::kMenu) {
        playMenu();
    } else if (scene == scene_names::kInstructions) {
        playInstructions();
    }
    // The start-up scene opens the menu by itself.
}

} // namespace radarline
