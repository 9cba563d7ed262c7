/*
 * Plays the main menu against real save files in a temporary folder: whom it offers, what New Game
 * and Continue write, and which scene follows. saveCampaign puts a campaign on disk as an earlier
 * session would have. Opening the menu then loads the last player's progress into GameState, and a
 * click either saves and moves on or stays with a message. The files have to be in place before
 * the menu opens if it is to offer them. Where a click is refused, the whole GameState is compared
 * with a copy taken just before it.
 */
#include "GameRun.h"

#include "game/campaign/CampaignSaves.h"
#include "game/campaign/SaveFiles.h"
#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace radarline {
namespace {

using testing::GameRun;

// The run's own folder and log, so a save made by a test lands beside those the game makes.
SaveContext savesOf(GameRun& run) {
    return SaveContext{run.folder.path(), run.log};
}

// A campaign saved by an earlier run of the game.
void saveCampaign(GameRun& run, const std::string& name, int level, float points, bool lost = false) {
    // Money and Ammo differ from a new campaign's 25000 and 60, so a test can tell loaded values
    // from fresh ones. Fields not set here keep GameState's defaults.
    GameState saved;
    saved.PlayerName = name;
    saved.Level = level;
    saved.Points = points;
    saved.Money = 3100;
    saved.Ammo = 12;
    saved.RadarUpdate = 0.064f;
    saved.GameOver = lost;
    // LevelSave records the last name too, which is why the menu offers this player next.
    // ASSERT_TRUE returns without a value, so the helper has to return void.
    ASSERT_TRUE(LevelSave(saved, savesOf(run)).ok());
}

TEST(MainMenu, FirstRunOffersPlayerAndANewGameSavesItsCampaign) {
    GameRun run;
    // Set away from 0.3 so that the menu's reset can be seen.
    run.state().sldMusicVol = 0.9f;
    run.open(scene_names::kMenu);
    EXPECT_EQ(run.fieldText("txtPlayerName"), "Player");
    EXPECT_EQ(run.state().Level, 1);
    EXPECT_EQ(run.state().sldMusicVol, 0.3f);
    EXPECT_EQ(run.state().sldSFVol, 1.0f);
    EXPECT_EQ(run.state().stranaListe, 1);

    run.click("btnNewGame");
    EXPECT_TRUE(run.exists("Player.dat"));
    EXPECT_TRUE(run.exists("LastName.dat"));
    EXPECT_EQ(run.scene(), scene_names::kInstructions);
    // False after New Game and true after btnInstructions; leaving the instructions leads to the
    // battle in the first case and back to the menu in the second.
    EXPECT_FALSE(run.state().StartInstruction);
    EXPECT_EQ(run.state().Money, 25000.0f);
    EXPECT_EQ(run.state().Ammo, 60.0f);
    // The level setting ran for level 1.
    EXPECT_EQ(run.state().trajanjePauzeMin, 247.0f);
}

TEST(MainMenu, TheNextRunOffersTheLastNameAndContinuesItsCampaignIntoTheTable) {
    GameRun run;
    saveCampaign(run, "Ana", 4, 5200);
    run.open(scene_names::kMenu);
    EXPECT_EQ(run.fieldText("txtPlayerName"), "Ana");
    EXPECT_EQ(run.state().Level, 4);
    EXPECT_EQ(run.state().Points, 5200.0f);

    // Stands for a count left over from play; Continue has to clear it while it keeps the
    // campaign's progress.
    run.state().Hits = 9;
    run.click("btnContinue");
    EXPECT_EQ(run.scene(), scene_names::kTable);
    EXPECT_EQ(run.state().Hits, 0.0f);
    // The save's own money and missiles replace the new-campaign values.
    EXPECT_EQ(run.state().Money, 3100.0f);
    EXPECT_EQ(run.state().Ammo, 12.0f);
    // Continue writes the campaign again, so the file is read back to show that the second save
    // kept the loaded values.
    SaveFileRead reread = readSaveFile(run.folder / "Ana.dat");
    ASSERT_TRUE(reread.result.ok());
    EXPECT_EQ(reread.record.level, 4);
    EXPECT_EQ(reread.record.money, 3100.0f);
}

TEST(MainMenu, ContinueUnderANewNameKeepsTheLoadedProgressAndSavesIt) {
    GameRun run;
    saveCampaign(run, "Ana", 6, 900);
    run.open(scene_names::kMenu);
    // There is no Bojan.dat, so level 6 and 900 points stay from Ana's campaign, while money and
    // missiles start at 25000 and 60 instead of her 3100 and 12.
    run.type("txtPlayerName", "Bojan");
    run.click("btnContinue");
    EXPECT_EQ(run.scene(), scene_names::kTable);
    SaveFileRead reread = readSaveFile(run.folder / "Bojan.dat");
    ASSERT_TRUE(reread.result.ok());
    EXPECT_EQ(reread.record.level, 6);
    EXPECT_EQ(reread.record.points, 900.0f);
    EXPECT_EQ(reread.record.money, 25000.0f);
    EXPECT_EQ(reread.record.missiles, 60.0f);
}

// Bob.dat copied from Ana's save names Ana. Continuing as Bob plays that campaign as Bob, and every
// save of it goes to Bob.dat: Ana's own campaign is never written over.
TEST(MainMenu, ContinueFromAFileThatNamesAnotherPlayerSavesUnderTheTypedName) {
    GameRun run;
    saveCampaign(run, "Ana", 9, 4400);
    std::filesystem::copy_file(run.folder / "Ana.dat", run.folder / "Bob.dat");
    // Ana's file is replaced after the copy: hers now holds level 3 and Bob's level 9. A save that
    // went to the wrong file would change her bytes.
    saveCampaign(run, "Ana", 3, 100);
    const std::vector<std::uint8_t> anasSave = testing::readBytes(run.folder / "Ana.dat");
    run.open(scene_names::kMenu);
    run.type("txtPlayerName", "Bob");
    run.click("btnContinue");
    EXPECT_EQ(run.scene(), scene_names::kTable);
    EXPECT_EQ(run.state().PlayerName, "Bob");
    EXPECT_EQ(run.state().Level, 9);
    // Some frames in the table and then its quit button give later saves a chance to go astray
    // too, not only the one made by Continue.
    run.step(3);
    run.click(widget_names::kQuitButton);

    EXPECT_EQ(testing::readBytes(run.folder / "Ana.dat"), anasSave);
    SaveFileRead bobs = readSaveFile(run.folder / "Bob.dat");
    ASSERT_TRUE(bobs.result.ok());
    EXPECT_EQ(bobs.record.PlayerName, "Bob");
    EXPECT_EQ(bobs.record.level, 9);
    EXPECT_EQ(bobs.record.points, 4400.0f);
    SaveFileRead lastName = readSaveFile(run.folder / "LastName.dat");
    ASSERT_TRUE(lastName.result.ok());
    EXPECT_EQ(lastName.record.PlayerName, "Bob");
    const auto said =
        std::count_if(run.log.lines().begin(), run.log.lines().end(), [](const std::string& line) {
            return line.find("Bob.dat' holds a campaign saved as \"Ana\"; it goes on as \"Bob\"") !=
                   std::string::npos;
        });
    // Once only: after the first save Bob.dat names Bob, so there is nothing more to report.
    EXPECT_EQ(said, 1);
}

TEST(MainMenu, TheNameEntryDropsSpacesAndSlashesInTheFieldAndTheState) {
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"Ana Marija", "AnaMarija"}, {" Neo ", "Neo"}, {"a/b\\c", "abc"}, {"Žika", "Žika"}}) {
        // A new folder for each name, so that the menu does not offer the one before.
        GameRun run;
        run.open(scene_names::kMenu);
        // Tapping the field selects last time's name, so typing replaces it.
        run.type("txtPlayerName", typed);
        EXPECT_EQ(run.fieldText("txtPlayerName"), kept) << typed;
        EXPECT_EQ(run.state().PlayerName, kept) << typed;
        run.click("btnNewGame");
        // The file is named after the cleaned text: "a/b\c" gives abc.dat, with no path separator
        // left in it.
        EXPECT_TRUE(run.exists(kept + ".dat")) << typed;
    }
}

TEST(MainMenu, ANameWhoseSaveWouldBeTheLastNameFileIsRefusedWithAMessage) {
    GameRun run;
    run.open(scene_names::kMenu);
    run.type("txtPlayerName", "lastname");
    // Copied after typing, since typing already changes PlayerName.
    const GameState before = run.state();
    run.click("btnNewGame");
    EXPECT_EQ(run.scene(), scene_names::kMenu);
    // lastname.dat and LastName.dat are one file where the file system ignores case, so a campaign
    // saved there would collide with the record of the last player.
    EXPECT_FALSE(run.exists("LastName.dat"));
    EXPECT_NE(run.labelText(widget_names::kMessageText).find("lastname"), std::string::npos);
    EXPECT_EQ(run.state(), before);
    // A refusal must not leave the loading canvas over the menu.
    EXPECT_FALSE(run.anyObject("canvasLoading").activeSelf());
    run.click("btnContinue");
    EXPECT_EQ(run.scene(), scene_names::kMenu);
}

TEST(MainMenu, ContinueRefusesToOverwriteASaveItCannotRead) {
    GameRun run;
    // Four bytes that do not read as a save. Continue must not treat the file as missing and write
    // a new campaign over it.
    testing::writeBytes(run.folder / "Ana.dat", {0, 1, 2, 3});
    run.open(scene_names::kMenu);
    run.type("txtPlayerName", "Ana");
    const GameState before = run.state();
    run.click("btnContinue");
    EXPECT_EQ(run.scene(), scene_names::kMenu);
    EXPECT_EQ(testing::readBytes(run.folder / "Ana.dat"), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(run.state(), before);
    EXPECT_FALSE(run.labelText(widget_names::kMessageText).empty());
}

TEST(MainMenu, AFailedSaveKeepsThePlayerInTheMenuWithTheStateAsItWas) {
    GameRun run;
    run.open(scene_names::kMenu);
    // A folder where the save file should be: nothing can be written there.
    std::filesystem::create_directory(run.folder / "Player.dat");
    const GameState before = run.state();
    run.click("btnNewGame");
    EXPECT_EQ(run.scene(), scene_names::kMenu);
    EXPECT_EQ(run.state(), before);
    EXPECT_NE(run.labelText(widget_names::kMessageText).find("could not be saved"), std::string::npos);
}

TEST(MainMenu, ASavedCampaignThatCannotBeSavedAgainStillContinuesAndTheTableSaysWhy) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no file size limits in the browser build";
    }
    GameRun run;
    saveCampaign(run, "Ana", 4, 5200);
    const std::vector<std::uint8_t> onDisk = testing::readBytes(run.folder / "Ana.dat");
    run.open(scene_names::kMenu);
    {
        // As a full disk or a read-only folder: no file can be written.
        testing::FileSizeLimit nothingWritten(0);
        run.click("btnContinue");
        EXPECT_EQ(run.scene(), scene_names::kTable);
        EXPECT_EQ(run.state().Level, 4);
        run.step(2);
    }
    // A failed write must leave the earlier save whole, not emptied or cut short.
    EXPECT_EQ(testing::readBytes(run.folder / "Ana.dat"), onDisk);
    EXPECT_NE(run.labelText("txtSaveProblem").find("Campaign not saved"), std::string::npos);

    // Under a name with no save there is no campaign to go on with: the menu stays and says why.
    GameRun fresh;
    fresh.open(scene_names::kMenu);
    fresh.type("txtPlayerName", "Bojan");
    const GameState before = fresh.state();
    {
        testing::FileSizeLimit nothingWritten(0);
        fresh.click("btnContinue");
    }
    EXPECT_EQ(fresh.scene(), scene_names::kMenu);
    EXPECT_EQ(fresh.state(), before);
    // Nor may the failed attempt leave an empty file, which would look like a campaign the next
    // time.
    EXPECT_FALSE(fresh.exists("Bojan.dat"));
    EXPECT_NE(fresh.labelText(widget_names::kMessageText).find("could not be saved"), std::string::npos);
}

TEST(MainMenu, InstructionsComeBackToTheMenuAndANewGameLeadsThroughThemIntoBattle) {
    GameRun run;
    run.open(scene_names::kMenu);
    run.click("btnInstructions");
    EXPECT_EQ(run.scene(), scene_names::kInstructions);
    EXPECT_TRUE(run.state().StartInstruction);
    // Repeating must not lose where the instructions were opened from: leaving them afterwards
    // still leads to the menu.
    run.click("btnRepeatInstruction");
    EXPECT_EQ(run.scene(), scene_names::kInstructions);
    run.click("btnQuitInstruction");
    EXPECT_EQ(run.scene(), scene_names::kMenu);
    EXPECT_FALSE(run.state().StartInstruction);

    run.click("btnNewGame");
    run.click("btnRepeatInstruction");
    run.click("btnRepeatInstruction");
    // As if the game had been paused. The click must still be taken with time standing still, and
    // the battle has to start at normal speed.
    run.engine.clock().setTimeScale(0);
    run.click("btnQuitInstruction");
    EXPECT_EQ(run.scene(), scene_names::kBattle);
    EXPECT_EQ(run.engine.clock().timeScale(), 1.0f);
}

TEST(MainMenu, ThePrivacyPolicyOpensTheBuildsAddressAndBackLeavesTheGame) {
    GameRun run;
    run.game.settings.privacyPolicyAddress = "https://example.org/p";
    run.open(scene_names::kMenu);
    run.click("btnPrivacyPolicy");
    // The whole list is compared, so the address must be opened exactly once.
    EXPECT_EQ(run.urls.opened, std::vector<std::string>{"https://example.org/p"});
    EXPECT_EQ(run.scene(), scene_names::kMenu);
    EXPECT_FALSE(run.engine.quitRequested());
    run.engine.input().setBackPressed();
    run.step();
    EXPECT_TRUE(run.engine.quitRequested());
}

} // namespace
} // namespace radarline
