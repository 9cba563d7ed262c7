#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "support/RecordingStorageSync.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace radarline {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

TEST(AtomicFile, CreatesAFileAndReplacesOneWhole) {
    TempFolder folder;
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kOld), std::nullopt);
    EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
    // Shorter content leaves nothing of the longer one behind.
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew), std::nullopt);
    EXPECT_EQ(readBytes(folder / "f.dat"), kNew);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});
}

TEST(AtomicFile, WritesEmptyContent) {
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", {}), std::nullopt);
    EXPECT_TRUE(readBytes(folder / "f.dat").empty());
}

TEST(AtomicFile, TheTemporaryFileHoldsTheWholeNewContentBeforeTheReplace) {
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    std::vector<std::uint8_t> seen;
    auto check = [&](const std::filesystem::path& temporary) -> std::optional<std::string> {
        EXPECT_EQ(temporary.parent_path(), folder.path());
        seen = readBytes(temporary);
        EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
        return std::nullopt;
    };
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew, check), std::nullopt);
    EXPECT_EQ(seen, kNew);
    EXPECT_EQ(readBytes(folder / "f.dat"), kNew);
}

TEST(AtomicFile, AWriteAbandonedBeforeTheReplaceLeavesTheTargetAndNoTemporary) {
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    const auto error = AtomicFile::write(folder / "f.dat", kNew, [](const std::filesystem::path&) {
        return std::optional<std::string>("cut off");
    });
    EXPECT_EQ(error, std::optional<std::string>("cut off"));
    EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});
}

TEST(AtomicFile, TellsTheStorageSyncOfEachReplacedFileOnceItHoldsTheNewContent) {
    TempFolder folder;
    testing::RecordingStorageSync sync;
    writeBytes(folder / "f.dat", kOld);
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew, {}, &sync), std::nullopt);
    ASSERT_EQ(sync.told.size(), 1u);
    EXPECT_EQ(sync.told[0].file, folder / "f.dat");
    EXPECT_EQ(sync.told[0].content, "new");

    // A write that fails changed nothing, so there is nothing to flush.
    const auto cutOff = [](const std::filesystem::path&) { return std::optional<std::string>("cut off"); };
    EXPECT_TRUE(AtomicFile::write(folder / "f.dat", kOld, cutOff, &sync).has_value());
    EXPECT_TRUE(AtomicFile::write(folder / "missing" / "f.dat", kOld, {}, &sync).has_value());
    EXPECT_EQ(sync.told.size(), 1u);
}

// A real refused rename: the target is a folder with something in it.
TEST(AtomicFile, ARefusedRenameFailsAndCleansUp) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "f.dat" / "inside");
    const auto error = AtomicFile::write(folder / "f.dat", kNew);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("replacing the file"), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "f.dat" / "inside"));
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});
}

TEST(AtomicFile, FailsWhereNoFileCanBeMade) {
    TempFolder folder;
    writeBytes(folder / "plain", kOld);
    struct Case {
        std::string what;
        std::filesystem::path target;
        std::string reason;
    };
    const Case cases[] = {
        {"folder under a regular file", folder / "plain" / "f.dat", "creating a temporary file"},
        {"missing folder", folder / "missing" / "f.dat", "creating a temporary file"},
        {"name with a NUL", folder / std::string("plain\0.dat", 10), "NUL"},
        {"no file name", folder.path() / "", "names a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto error = AtomicFile::write(c.target, kNew);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    }
    EXPECT_EQ(readBytes(folder / "plain"), kOld);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"plain"});
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    ASSERT_EQ(::chmod((folder / "f.dat").c_str(), 0640), 0);
    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "f.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    ASSERT_EQ(AtomicFile::write(folder / "fresh.dat", kNew), std::nullopt);
    ASSERT_EQ(::stat((folder / "fresh.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

} // namespace
} // namespace radarline
