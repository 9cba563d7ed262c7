/*
 * Runs real saves through an Engine instead of a hand-made context, to check that saveContextFor
 * passes on the engine's data folder and its storage sync. Each test builds an engine on a folder
 * of its own, saves, looks at the files or at what the sync was told, and removes the folder at
 * the end.
 */
#include "support/RecordingStorageSync.h"
#include "support/TestEngine.h"

#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace radarline {
namespace {

TEST(EngineSaveContext, SavesLandInTheEnginesDataFolderAndLoadBack) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("radarline-engine-saves-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    testing::RecordingAudio audio;
    testing::RecordingUrls urls;
    DebugLog log;
    // The services are declared before the engine, so they are destroyed after it.
    Engine engine(PlatformServices{audio, urls, log, folder, {}}, 1);

    GameState saved;
    saved.PlayerName = "Ana";
    saved.Level = 9;
    ASSERT_TRUE(LevelSave(saved, saveContextFor(engine)).ok());
    EXPECT_TRUE(std::filesystem::exists(folder / "Ana.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "LastName.dat"));

    // A fresh state with only the name set, so the level can come from nowhere but the file.
    GameState loaded;
    loaded.PlayerName = "Ana";
    ASSERT_TRUE(LevelLoad(loaded, saveContextFor(engine)).ok());
    EXPECT_EQ(loaded.Level, 9);
    std::filesystem::remove_all(folder);
}

// The browser keeps files in memory until told to flush them: each file a save writes reaches the
// backend's storage sync, with its content in place.
TEST(EngineSaveContext, EverySavedFileReachesTheBackendsStorageSync) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("radarline-engine-sync-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    testing::RecordingAudio audio;
    testing::RecordingUrls urls;
    testing::RecordingStorageSync sync;
    DebugLog log;
    // The sync is an optional last member; the first test leaves it out and its saves still
    // succeed.
    Engine engine(PlatformServices{audio, urls, log, folder, {}, &sync}, 1);

    GameState saved;
    saved.PlayerName = "Ana";
    ASSERT_TRUE(LevelSave(saved, saveContextFor(engine)).ok());
    // One notice per file, in the order written: the campaign first, then the last name.
    ASSERT_EQ(sync.told.size(), 2u);
    EXPECT_EQ(sync.told[0].file, folder / "Ana.dat");
    EXPECT_EQ(sync.told[1].file, folder / "LastName.dat");
    // The name is found in the content recorded with the notice, so the sync was told after the
    // file had been filled, not before.
    EXPECT_NE(sync.told[1].content.find("Ana"), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace radarline
