/*
 * Checks that a campaign saved and loaded through a SaveContext carries over exactly the saved
 * fields, and that a failure leaves the state and the earlier files as they were. LevelSave writes
 * the player's own file first and the last-name file second; LevelLoad picks its file by the name
 * already in the state, and LastNameLoad fills in that name alone. Each test has a fresh folder
 * and log, and compares whole states, file bytes and folder listings, so that a stray change or
 * leftover file shows. A refusal is logged in one line, a missing file not at all.
 */
#include "game/campaign/CampaignSaves.h"
#include "engine/storage/TempFolder.h"
#include "game/campaign/PlayerDataWriter.h"
#include "game/campaign/SaveFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace radarline {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A state far from the initial one in every field, saved or not.
GameState playedState() {
    GameState s;
    s.Level = 12;
    s.Hits = 7;
    s.Miss = 3;
    s.Ammo = 41;
    s.Points = 98765;
    s.LevelPoints = 555;
    s.Rate = 70;
    s.trajanjePauzeMin = 1;
    s.GameOver = true;
    s.Money = 31000;
    s.RadarUpdate = 0.096f;
    s.RocketUpdate = 0.032f;
    s.RearmUpdate = 0.064f;
    s.KoefPoeni = 388;
    s.LevelMoney = 1200;
    s.TDRate = 640.5f;
    s.PlayerName = "Milica";
    s.BrojRestarta = 2;
    s.sldMusicVol = 0.3f;
    s.sldSFVol = 1;
    s.Missiles0 = true;
    s.stranaListe = 1;
    s.StartInstruction = true;
    s.pogledanaReklama = true;
    return s;
}

// Expected bytes come from the game's own encoder. Tests that use them prove which record reached
// which file, not that the byte layout is right. The encoder returns nullopt on success; a failure
// is reported here, but the calling test goes on.
std::vector<std::uint8_t> streamOf(const PlayerData& record) {
    std::vector<std::uint8_t> out;
    EXPECT_EQ(encodePlayerData(record, out), std::nullopt);
    return out;
}

// The record expected in the last-name file: every member but the name keeps its initial value.
PlayerData nameOnly(const std::string& name) {
    PlayerData record;
    record.PlayerName = name;
    return record;
}

class CampaignSaves : public ::testing::Test {
protected:
    // The order of these members matters: the context is built from the folder's path and the log,
    // so both must exist before it.
    TempFolder folder;
    DebugLog log;
    SaveContext context{folder.path(), log};
};

TEST_F(CampaignSaves, LoadRestoresExactlyTheTwelveSavedFields) {
    const GameState saved = playedState();
    ASSERT_TRUE(LevelSave(saved, context).ok());

    GameState loaded;
    // The name has to be set before loading because it selects the file. The 123 differs from the
    // saved state's 388, so a load that touched this unsaved field would be noticed.
    loaded.PlayerName = saved.PlayerName;
    loaded.KoefPoeni = 123;
    ASSERT_TRUE(LevelLoad(loaded, context).ok());

    // Fields such as Hits, Rate and the volumes were changed in the saved state but are not listed
    // below, so the comparison fails if one of them gets through the file.
    GameState expected; // the unsaved fields keep what the loading state had
    expected.KoefPoeni = 123;
    expected.Ammo = saved.Ammo;
    expected.Points = saved.Points;
    expected.Level = saved.Level;
    expected.Money = saved.Money;
    expected.RadarUpdate = saved.RadarUpdate;
    expected.RocketUpdate = saved.RocketUpdate;
    expected.LevelMoney = saved.LevelMoney;
    expected.RearmUpdate = saved.RearmUpdate;
    expected.TDRate = saved.TDRate;
    expected.GameOver = saved.GameOver;
    expected.PlayerName = saved.PlayerName;
    expected.BrojRestarta = saved.BrojRestarta;
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CampaignSaves, WritesThePlayersRecordAndANameOnlyLastNameFile) {
    const GameState state = playedState();
    ASSERT_TRUE(LevelSave(state, context).ok());

    EXPECT_EQ(readBytes(folder / "Milica.dat"), streamOf(playerDataFromState(state)));
    EXPECT_EQ(readBytes(folder / "LastName.dat"), streamOf(nameOnly("Milica")));
    // The listing also proves that no temporary file is left behind by a save that worked.
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"LastName.dat", "Milica.dat"}));

    GameState menu;
    ASSERT_TRUE(LastNameLoad(menu, context).ok());
    GameState expected;
    expected.PlayerName = "Milica";
    EXPECT_EQ(menu, expected);
}

TEST_F(CampaignSaves, SavingTwiceGivesTheSameBytes) {
    const GameState state = playedState();
    ASSERT_TRUE(LevelSave(state, context).ok());
    const auto first = readBytes(folder / "Milica.dat");
    const auto firstLastName = readBytes(folder / "LastName.dat");
    // The first bytes were read before this call, which now meets files that already exist.
    ASSERT_TRUE(LevelSave(state, context).ok());
    EXPECT_EQ(readBytes(folder / "Milica.dat"), first);
    EXPECT_EQ(readBytes(folder / "LastName.dat"), firstLastName);
}

// The last-name file is replaced whole, so a shorter name leaves no tail of the longer one.
TEST_F(CampaignSaves, AShorterNameAfterALongerOneReplacesTheLastNameFileWhole) {
    GameState state;
    state.PlayerName = "Dragan";
    ASSERT_TRUE(LevelSave(state, context).ok());
    state.PlayerName = "Ivo";
    ASSERT_TRUE(LevelSave(state, context).ok());

    // The new record is three bytes shorter than the old one, so any remainder would make the
    // comparison fail.
    EXPECT_EQ(readBytes(folder / "LastName.dat"), streamOf(nameOnly("Ivo")));
    GameState menu;
    ASSERT_TRUE(LastNameLoad(menu, context).ok());
    EXPECT_EQ(menu.PlayerName, "Ivo");
}

TEST_F(CampaignSaves, SlashesLeaveTheFileNameButStayInTheRecord) {
    GameState state = playedState();
    // In the file name both slashes and the backslash are dropped, which turns ../a/b\c into ..abc
    // and keeps the file inside the folder.
    state.PlayerName = "../a/b\\c";
    ASSERT_TRUE(LevelSave(state, context).ok());
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"..abc.dat", "LastName.dat"}));

    GameState loaded;
    // Loading strips the same characters again, so the name must be given as the player spelt it
    // to reach the same file.
    loaded.PlayerName = "../a/b\\c";
    ASSERT_TRUE(LevelLoad(loaded, context).ok());
    EXPECT_EQ(loaded.PlayerName, "../a/b\\c");
    EXPECT_EQ(loaded.Level, 12);
}

// Every load (the menu's, a restart's, the lost battle's) reads the file of the name in the state; a
// record naming someone else must not move the next save to that player's file.
TEST_F(CampaignSaves, ALoadKeepsTheNameWhoseFileItRead) {
    GameState anas = playedState();
    anas.PlayerName = "Ana";
    // Puts a record that carries one name into the file of another, which a save by the game
    // itself would not do.
    writeBytes(folder / "Bob.dat", streamOf(playerDataFromState(anas)));

    GameState state;
    state.PlayerName = "Bob";
    ASSERT_TRUE(LevelLoad(state, context).ok());
    EXPECT_EQ(state.PlayerName, "Bob");
    EXPECT_EQ(state.Level, 12);
    // The mismatch does not fail the load. It is reported in one line that gives both the file and
    // the name found in it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find((folder / "Bob.dat").string() + "' holds a campaign saved as \"Ana\""),
              std::string::npos)
        << log.lines()[0];

    // This save shows which name the state kept: it goes back to the file that was read, creates
    // none for the other name and puts the right name into the record.
    ASSERT_TRUE(LevelSave(state, context).ok());
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"Bob.dat", "LastName.dat"}));
    EXPECT_EQ(readSaveFile(folder / "Bob.dat").record.PlayerName, "Bob");
}

TEST_F(CampaignSaves, EmptyNameSavesToDotDat) {
    GameState state;
    state.PlayerName = "";
    ASSERT_TRUE(LevelSave(state, context).ok());
    // An empty name is not refused or replaced; only the extension is left as the file name.
    EXPECT_TRUE(std::filesystem::exists(folder / ".dat"));
}

TEST_F(CampaignSaves, MissingFilesChangeNothing) {
    GameState state = playedState();
    const GameState before = state;
    // NoSave is kept apart from Failed: a player without a file is an ordinary case, so nothing is
    // logged.
    EXPECT_EQ(LevelLoad(state, context).status, SaveResult::Status::NoSave);
    EXPECT_EQ(LastNameLoad(state, context).status, SaveResult::Status::NoSave);
    EXPECT_EQ(state, before);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CampaignSaves, ARefusedLoadChangesNothingAndIsLoggedOnce) {
    std::vector<std::uint8_t> damaged = streamOf(playerDataFromState(playedState()));
    // Losing three bytes takes the end record and the upper half of BrojRestarta, the last value,
    // so all the other members can still be read. The load must nevertheless apply none of them.
    damaged.resize(damaged.size() - 3);
    writeBytes(folder / "Milica.dat", damaged);
    // These two bytes begin like a proper stream header but stop inside it.
    writeBytes(folder / "LastName.dat", {0x00, 0x01});

    GameState state = playedState();
    // The damaged file holds level 12. A different level here makes a partly applied load visible.
    state.Level = 3;
    const GameState before = state;
    const SaveResult level = LevelLoad(state, context);
    const SaveResult lastName = LastNameLoad(state, context);
    EXPECT_EQ(state, before);

    EXPECT_EQ(level.status, SaveResult::Status::Failed);
    EXPECT_EQ(lastName.status, SaveResult::Status::Failed);
    EXPECT_NE(level.message.find("Milica.dat"), std::string::npos);
    EXPECT_NE(level.message.find("cut short"), std::string::npos);
    // Each refused load adds its own line, in the order of the calls.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find((folder / "Milica.dat").string()), std::string::npos);
    EXPECT_NE(log.lines()[1].find((folder / "LastName.dat").string()), std::string::npos);
}

// A crafted save with a level no campaign reaches: the battle's level arithmetic would overflow on it.
TEST_F(CampaignSaves, ASaveWithALevelOutsideTheRangeIsRefusedAndChangesNothing) {
    PlayerData record = playerDataFromState(playedState());
    std::vector<std::uint8_t> stream = streamOf(record);
    // The level is the third value, after the two floats that follow the class record's library id.
    const std::size_t levelAt =
        stream.size() - 1 - 4 - (1 + 4 + 1 + record.PlayerName.size()) - 1 - 4 * 6 - 4;
    // Counted back from the end: 1 byte of end record, 4 of restarts, 12 of name record with its
    // six letters, 1 of GameOver, 24 for six numbers and 4 for the level itself, 46 in all. Should
    // the layout change, this stops the test before it patches the wrong bytes.
    ASSERT_EQ(stream[levelAt], 12);
    // Numbers are stored low byte first, so FF FF FF 7F reads as 2147483647, the largest 32-bit
    // value.
    for (std::size_t i = 0; i < 4; ++i) {
        stream[levelAt + i] = i == 3 ? 0x7F : 0xFF;
    }
    writeBytes(folder / "Milica.dat", stream);

    GameState state = playedState();
    state.Level = 3;
    const GameState before = state;
    const SaveResult result = LevelLoad(state, context);
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_NE(result.message.find("'level' is 2147483647, not a level from -1000000 to 1000000"),
              std::string::npos)
        << result.message;
    EXPECT_EQ(state, before);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(CampaignSaves, ASaveFileThatIsAFolderIsRefused) {
    // Something of that name does exist, so the answer must be Failed and not NoSave.
    std::filesystem::create_directory(folder / "Milica.dat");
    GameState state = playedState();
    const GameState before = state;
    EXPECT_EQ(LevelLoad(state, context).status, SaveResult::Status::Failed);
    EXPECT_EQ(state, before);
    EXPECT_EQ(log.lines().size(), 1u);
}

// A save never puts a plain file where a FIFO or a link was, and a load never waits on a FIFO for a
// writer that will not come: both are refused, logged, and leave the state and the files as they were.
TEST_F(CampaignSaves, SaveFilesThatAreNotRegularFilesAreRefusedBothWays) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no FIFOs or threads in the browser build";
    }
    // The link points here. The three bytes are compared again at the end to show that no save was
    // written through the link.
    writeBytes(folder / "elsewhere.dat", {1, 2, 3});
    ASSERT_EQ(::mkfifo((folder / "Fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "elsewhere.dat", folder / "Link.dat");
    for (const std::string name : {"Fifo", "Link"}) {
        SCOPED_TRACE(name);
        // Assigning a new log empties the same object the context writes to, so the count below
        // starts from zero for each name.
        log = DebugLog();
        GameState state = playedState();
        state.PlayerName = name;
        const GameState before = state;
        const SaveResult saved = LevelSave(state, context);
        EXPECT_EQ(saved.status, SaveResult::Status::Failed);
        EXPECT_NE(saved.message.find("not a regular file"), std::string::npos) << saved.message;
        // Through the link the file read is not a save; the FIFO is not even opened for reading.
        const SaveResult loaded = LevelLoad(state, context);
        EXPECT_EQ(loaded.status, SaveResult::Status::Failed);
        if (name == "Fifo") {
            EXPECT_NE(loaded.message.find("a FIFO, not a regular file"), std::string::npos) << loaded.message;
        }
        EXPECT_EQ(state, before);
        // One line for the save and one for the load. The failed save stops at the player's file,
        // so the last-name file adds no third line and is missing from the listing below.
        EXPECT_EQ(log.lines().size(), 2u);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "Fifo.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Link.dat"));
    EXPECT_EQ(readBytes(folder / "elsewhere.dat"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(folderEntries(folder.path()),
              (std::vector<std::string>{"Fifo.dat", "Link.dat", "elsewhere.dat"}));
}

// Tests may run as root, which writes anywhere; a folder under a regular file fails for everyone.
TEST_F(CampaignSaves, AFailedSaveReportsTheFileOnceAndWritesNothing) {
    writeBytes(folder / "plain-file", {1, 2, 3});
    // A folder cannot be created beneath a regular file, so the save has nowhere to write.
    SaveContext broken{folder / "plain-file" / "data", log};

    const SaveResult result = LevelSave(playedState(), broken);
    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    const std::string file = (folder / "plain-file" / "data" / "Milica.dat").string();
    EXPECT_NE(result.message.find(file), std::string::npos);
    // The single line shows that the last-name file is not tried once the player's file has
    // failed.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file), std::string::npos);
    EXPECT_EQ(readBytes(folder / "plain-file"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A save cut off between writing the new stream and putting it in place: the old campaign must be
// exactly as it was, and the last-name file must not move on to a name whose save did not land.
TEST_F(CampaignSaves, ASaveCutOffBeforeTheReplaceKeepsTheOldSave) {
    GameState state = playedState();
    ASSERT_TRUE(LevelSave(state, context).ok());
    const auto oldSave = readBytes(folder / "Milica.dat");
    const auto oldLastName = readBytes(folder / "LastName.dat");

    int calls = 0;
    // The context's third member is called with the temporary file's path before that file
    // replaces the old one. Returning a text makes the save fail with that text as the reason;
    // returning nullopt lets it go on. The temporary has to lie in the save folder itself, since a
    // rename cannot cross file systems.
    SaveContext cutOff{folder.path(), log, [&](const std::filesystem::path& temporary) {
                           ++calls;
                           EXPECT_EQ(temporary.parent_path(), folder.path());
                           return std::optional<std::string>("power lost");
                       }};
    // The new values differ from those on disk, so a replaced file could not pass for the old one.
    state.Level = 13;
    state.Money = 0;
    const SaveResult result = LevelSave(state, cutOff);

    EXPECT_EQ(result.status, SaveResult::Status::Failed);
    EXPECT_NE(result.message.find("power lost"), std::string::npos);
    // A single call means that the last-name write was never begun.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readBytes(folder / "Milica.dat"), oldSave);
    EXPECT_EQ(readBytes(folder / "LastName.dat"), oldLastName);
    // The cut-off save must also clear away its temporary file.
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"LastName.dat", "Milica.dat"}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Milica.dat"), std::string::npos);
}

TEST_F(CampaignSaves, ALastNameWriteCutOffKeepsTheOldLastNameFile) {
    GameState state;
    state.PlayerName = "Old";
    ASSERT_TRUE(LevelSave(state, context).ok());
    const auto oldLastName = readBytes(folder / "LastName.dat");

    SaveContext cutOff{folder.path(), log,
                       [&](const std::filesystem::path& temporary) -> std::optional<std::string> {
                           // A temporary's name begins with that of the file it will replace,
                           // which lets the hook pass the player's file and stop only the
                           // last-name file.
                           if (temporary.filename().string().starts_with("LastName.dat")) {
                               return "disk full";
                           }
                           return std::nullopt;
                       }};
    state.PlayerName = "New";
    // The save as a whole counts as failed although the new player's campaign has landed. The
    // last-name file goes on naming the earlier player.
    EXPECT_EQ(LevelSave(state, cutOff).status, SaveResult::Status::Failed);
    EXPECT_EQ(readBytes(folder / "New.dat"), streamOf(playerDataFromState(state)));
    EXPECT_EQ(readBytes(folder / "LastName.dat"), oldLastName);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("LastName.dat"), std::string::npos);
}

// "LastName" (also spelt with slashes) makes the player's save file the last-name file itself. The
// name-only record must not overwrite the campaign that was just saved there.
TEST_F(CampaignSaves, APlayerCalledLastNameKeepsTheirCampaign) {
    for (const std::string name : {"LastName", "Last/Name"}) {
        SCOPED_TRACE(name);
        GameState state = playedState();
        state.PlayerName = name;
        ASSERT_TRUE(LevelSave(state, context).ok());
        // LevelSave is not the only way to this file. Called by itself, SaveLastName must notice
        // the clash too, or it would wipe the level and money.
        ASSERT_TRUE(SaveLastName(state, context).ok());
        EXPECT_EQ(readBytes(folder / "LastName.dat"), streamOf(playerDataFromState(state)));

        GameState menu;
        // The full campaign record contains the name as well, so it serves as a last-name file
        // just as it is.
        ASSERT_TRUE(LastNameLoad(menu, context).ok());
        EXPECT_EQ(menu.PlayerName, name);
        ASSERT_TRUE(LevelLoad(menu, context).ok());
        EXPECT_EQ(menu.Level, 12);
        EXPECT_EQ(menu.Money, 31000);
    }
}

TEST_F(CampaignSaves, SaveLastNameWritesOnlyTheLastNameFile) {
    GameState state = playedState();
    ASSERT_TRUE(SaveLastName(state, context).ok());
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"LastName.dat"});
    EXPECT_EQ(readBytes(folder / "LastName.dat"), streamOf(nameOnly("Milica")));
}

// The system cuts a path at a NUL, which would save under some other name (even "LastName.dat").
TEST_F(CampaignSaves, ANameWithANulIsAFailedSave) {
    GameState state = playedState();
    // The length must be given, because construction from a plain literal would end at the NUL: 12
    // characters, the NUL and the x make 14.
    state.PlayerName = std::string("LastName.dat\0x", 14);
    EXPECT_EQ(LevelSave(state, context).status, SaveResult::Status::Failed);
    EXPECT_TRUE(folderEntries(folder.path()).empty());
    EXPECT_EQ(log.lines().size(), 1u);
    // For the same name the load answers NoSave, as though there were simply no file, where the
    // save answered Failed.
    EXPECT_EQ(LevelLoad(state, context).status, SaveResult::Status::NoSave);
}

TEST_F(CampaignSaves, ANameTooLongForTheFileSystemIsAFailedSave) {
    GameState state = playedState();
    // With its extension the file name has 304 characters, beyond the 255 bytes that common file
    // systems allow.
    state.PlayerName = std::string(300, 'n');
    const GameState before = state;
    EXPECT_EQ(LevelSave(state, context).status, SaveResult::Status::Failed);
    EXPECT_EQ(state, before);
    // No shortened file name is used instead, and the last-name file is not written for a campaign
    // that was not saved.
    EXPECT_TRUE(folderEntries(folder.path()).empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace radarline
