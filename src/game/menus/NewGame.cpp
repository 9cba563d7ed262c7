#include "game/menus/NewGame.h"

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/campaign/CampaignDay.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/menus/LeaderboardScreen.h"
#include "game/menus/NameEntryRule.h"
#include "game/menus/SettingsScreen.h"
#include "game/names/SceneNames.h"

namespace radarline {

void NewGame::fields(FieldWalk& visit) {
    visit("canvasLoading", canvasLoading);
    visit("txtPlayerName", txtPlayerName);
    visit("txtMessage", txtMessage);
    visit("privacyPolicyAddress", privacyPolicyAddress);
    visit.notDumped(settingsScreen);
    visit.notDumped(leaderboardScreen);
}

void NewGame::start() {
    GameState& s = *state_;
    engine().clock().setTimeScale(1);
    s.stranaListe = 1;
    engine().screen().orientation = ScreenOrientation::LandscapeLeft;
    s.GameOver = false;
    const SaveContext saves = saveContextFor(engine());
    LastNameLoad(s, saves);
    if (!s.PlayerName.empty() && txtPlayerName != nullptr) {
        txtPlayerName->setTextWithoutNotify(s.PlayerName);
    }
    LevelLoad(s, saves);
    s.sldMusicVol = 0.3f;
    s.sldSFVol = 1;
    s.StartInstruction = false;
    showLoading(false);
    if (txtMessage != nullptr) {
        txtMessage->text.clear();
    }
}

void NewGame::update() {
    // A name loaded from a save (or set from outside) is held to the name entry's rule as well.
    state_->PlayerName = cleanPlayerName(state_->PlayerName);
    if (!engine().input().backPressed()) {
        return;
    }
    if (settingsScreen != nullptr && settingsScreen->isOpen()) {
        settingsScreen->Close();
    } else if (leaderboardScreen != nullptr && leaderboardScreen->isOpen()) {
        leaderboardScreen->Close();
    } else {
        // Back from the main menu itself leaves the game; closing the window does the same.
        engine().requestQuit();
    }
}

std::string NewGame::typedName() const {
    return txtPlayerName != nullptr ? txtPlayerName->text() : state_->PlayerName;
}

void NewGame::showLoading(bool shown) {
    if (canvasLoading != nullptr) {
        canvasLoading->setActive(shown);
    }
}

void NewGame::refuse(const std::string& message) {
    showLoading(false);
    if (txtMessage != nullptr) {
        txtMessage->text = message;
    }
}

void NewGame::newGame() {
    const std::string name = typedName();
    if (auto refusal = playerNameRefusal(name)) {
        refuse(*refusal);
        return;
    }
    GameState& s = *state_;
    // A campaign that does not reach the disk must not seem to have started: the state goes back.
    const GameState before = s;
    showLoading(true);
    startCampaignAtDay(s, 1);
    s.PlayerName = name;
    if (SaveResult saved = LevelSave(s, saveContextFor(engine())); !saved.ok()) {
        s = before;
        refuse("The campaign could not be saved: " + saved.reason);
        return;
    }
    s.StartInstruction = false;
    engine().loadScene(scene_names::kInstructions);
}

void NewGame::ContinueGame() {
    const std::string name = typedName();
    if (auto refusal = playerNameRefusal(name)) {
        refuse(*refusal);
        return;
    }
    GameState& s = *state_;
    const GameState before = s;
    showLoading(true);
    s.PlayerName = name;
    s.Hits = 0;
    s.Miss = 0;
    s.LevelPoints = 0;
    s.Rate = 0;
    s.LevelMoney = 0;
    s.TDRate = 0;
    s.Ammo = 60;
    s.Money = 25000;
    const SaveContext saves = saveContextFor(engine());
    const SaveResult loaded = LevelLoad(s, saves);
    if (loaded.status == SaveResult::Status::Failed) {
        // A save that is there but cannot be read is not overwritten by a fresh one.
        s = before;
        refuse("The saved campaign could not be read: " + loaded.reason);
        return;
    }
    PodesavanjeNivoa(s);
    const bool campaignOnDisk = loaded.ok();
    if (SaveResult saved = LevelSave(s, saves); !saved.ok() && !campaignOnDisk) {
        // Under a name with no save yet this would be a campaign that never reached the disk.
        s = before;
        refuse("The campaign could not be saved: " + saved.reason);
        return;
    }
    // A campaign read from its save goes on even when it cannot be saved again (a read-only folder, a
    // full disk): the file still holds it, and the table, which saves as it opens, tells the player.
    engine().loadScene(scene_names::kTable);
}

void NewGame::Instruction() {
    state_->StartInstruction = true;
    engine().loadScene(scene_names::kInstructions);
}

void NewGame::PrivacyPolicy() {
    engine().urls().openUrl(privacyPolicyAddress);
}

} // namespace radarline
