#pragma once

#include "engine/scene/Behaviour.h"
#include "game/state/GameState.h"

#include <string>

namespace radarline {

class InputField;
class LeaderboardScreen;
class SettingsScreen;
class TextLabel;

// The main menu: prepares the game state each time the menu is shown, remembers the last player, and
// starts or continues the campaign of the typed name.
class NewGame : public BehaviourOf<NewGame> {
public:
    NewGame(GameState& state, std::string privacyAddress)
        : state_(&state), privacyPolicyAddress(std::move(privacyAddress)) {}

    SceneObject* canvasLoading = nullptr;
    InputField* txtPlayerName = nullptr;
    // Where a name that cannot be used, or a campaign that could not be saved, is told.
    TextLabel* txtMessage = nullptr;
    // Screens over the menu: back closes the one that is open before it leaves the game.
    SettingsScreen* settingsScreen = nullptr;
    LeaderboardScreen* leaderboardScreen = nullptr;

    void start() override;
    void update() override;

    void newGame();
    void ContinueGame();
    void Instruction();
    void PrivacyPolicy();

    std::string_view typeName() const override { return "NewGame"; }
    void fields(FieldWalk& visit) override;

private:
    std::string typedName() const;
    // Shows why the campaign cannot go on and takes the loading overlay away again.
    void refuse(const std::string& message);
    void showLoading(bool shown);

    GameState* state_;
    std::string privacyPolicyAddress;
};

} // namespace radarline
