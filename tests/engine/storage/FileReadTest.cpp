#include "engine/storage/FileRead.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::TempFolder;
using testing::writeBytes;

TEST(FileRead, TellsMissingFromUnreadable) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "a-folder");

    const FileRead missing = FileRead::prefix(folder / "none", 100);
    EXPECT_EQ(missing.status, FileRead::Status::Missing);

    const FileRead folderRead = FileRead::prefix(folder / "a-folder", 100);
    EXPECT_EQ(folderRead.status, FileRead::Status::Failed);
    EXPECT_FALSE(folderRead.error.empty());
}

TEST(FileRead, ReadsAtMostTheLimit) {
    TempFolder folder;
    std::vector<std::uint8_t> content(10000);
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<std::uint8_t>(i * 7);
    }
    writeBytes(folder / "big", content);

    const FileRead whole = FileRead::prefix(folder / "big", content.size());
    EXPECT_EQ(whole.status, FileRead::Status::Read);
    EXPECT_EQ(whole.bytes, content);
    EXPECT_FALSE(whole.truncated);

    const FileRead cut = FileRead::prefix(folder / "big", 5000);
    EXPECT_EQ(cut.status, FileRead::Status::Read);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.bytes, std::vector<std::uint8_t>(content.begin(), content.begin() + 5000));
}

TEST(FileRead, AnEndlessDeviceCostsOnlyTheLimit) {
    const FileRead zeros = FileRead::prefix("/dev/zero", 4096);
    ASSERT_EQ(zeros.status, FileRead::Status::Read);
    EXPECT_EQ(zeros.bytes.size(), 4096u);
    EXPECT_TRUE(zeros.truncated);
}

} // namespace
} // namespace radarline
