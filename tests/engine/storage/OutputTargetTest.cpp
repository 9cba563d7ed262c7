/*
 * Checks how OutputTarget puts bytes at a path, either through open(), write() and finish() or
 * through writeWhole() in one call. Plain files must keep their old content until the output is
 * finished, while FIFOs and devices are written directly and keep their type. Errors come back as
 * text: open() gives either a target or a message, and the other calls give nullopt on success.
 * Folder listings at the end of several tests catch leftover temporary files.
 */
#include "engine/storage/OutputTarget.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace radarline {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

// Unwraps the result of open(): an error message becomes a test failure and an empty optional, so
// callers must check the result before they use it.
std::optional<OutputTarget> opened(const std::filesystem::path& path) {
    auto target = OutputTarget::open(path);
    if (auto* error = std::get_if<std::string>(&target)) {
        ADD_FAILURE() << *error;
        return std::nullopt;
    }
    return std::get<OutputTarget>(std::move(target));
}

// A dump or a screenshot to a plain file appears whole when it is finished, and not before.
TEST(OutputTarget, AFileIsReplacedWhenTheOutputIsFinished) {
    TempFolder folder;
    writeBytes(folder / "dump.json", kOld);
    {
        std::optional<OutputTarget> target = opened(folder / "dump.json");
        ASSERT_TRUE(target.has_value());
        EXPECT_TRUE(target->replacesAtomically());
        ASSERT_EQ(target->write(kNew), std::nullopt);
        // The write has succeeded, yet a reader of the path still sees the old bytes.
        EXPECT_EQ(readBytes(folder / "dump.json"), kOld);
        // Never finished: the old file stays.
    }
    EXPECT_EQ(readBytes(folder / "dump.json"), kOld);

    // One call replaces an existing file, the next creates a new one.
    ASSERT_EQ(OutputTarget::writeWhole(folder / "dump.json", kNew), std::nullopt);
    ASSERT_EQ(OutputTarget::writeWhole(folder / "new.json", kNew), std::nullopt);
    EXPECT_EQ(readBytes(folder / "dump.json"), kNew);
    EXPECT_EQ(readBytes(folder / "new.json"), kNew);
    // The names come back sorted, so the expected list must be in order too. A third entry would
    // be a temporary file left by one of the writes or by the unfinished target above.
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"dump.json", "new.json"}));
}

TEST(OutputTarget, OutputCutShortLeavesTheOldFile) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no file size limits in the browser build";
    }
    TempFolder folder;
    writeBytes(folder / "dump.json", kOld);
    {
        // 4096 bytes cannot fit under a limit of 1024, so the writes fail part way. The limit
        // holds for the whole process, so the block ends before the results are checked.
        testing::FileSizeLimit limit(1024);
        EXPECT_TRUE(
            OutputTarget::writeWhole(folder / "dump.json", std::vector<std::uint8_t>(4096, 'x')).has_value());
        std::optional<OutputTarget> target = opened(folder / "dump.json");
        ASSERT_TRUE(target.has_value());
        EXPECT_TRUE(target->write(std::vector<std::uint8_t>(4096, 'x')).has_value());
        // finish() must report the failure as well, so that a caller who missed the error from
        // write() does not end up with a cut file in place of the old one.
        EXPECT_TRUE(target->finish().has_value());
    }
    EXPECT_EQ(readBytes(folder / "dump.json"), kOld);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"dump.json"});
}

// A FIFO, or a link to one, is written straight to whoever reads it, and stays a FIFO.
TEST(OutputTarget, AFifoIsWrittenStraight) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no FIFOs or threads in the browser build";
    }
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "fifo", folder / "link");
    // Both rounds use the same FIFO, first by its own name and then through the link, while the
    // reader opens the FIFO itself each time.
    for (const std::string name : {"fifo", "link"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> received;
        // The reader has to be running before the target is opened, as opening a FIFO for writing
        // normally waits for a reader. readBytes() returns once every writer has closed its end.
        std::thread reader([&] { received = readBytes(folder / "fifo"); });
        {
            std::optional<OutputTarget> target = opened(folder / name);
            if (!target) {
                // Let the reader go before failing: a writer that opens and closes at once.
                ::close(::open((folder / "fifo").c_str(), O_WRONLY));
                reader.join();
                FAIL();
            }
            EXPECT_FALSE(target->replacesAtomically());
            EXPECT_EQ(target->write(kNew), std::nullopt);
            EXPECT_EQ(target->write(kOld), std::nullopt);
            EXPECT_EQ(target->finish(), std::nullopt);
        }
        // The target is destroyed before the join, so it can no longer hold the write end open and
        // keep the reader waiting for the end of file.
        reader.join();
        // The two writes arrive in order as one stream, "new" followed by "old content".
        std::vector<std::uint8_t> expected = kNew;
        expected.insert(expected.end(), kOld.begin(), kOld.end());
        EXPECT_EQ(received, expected);
        // Putting a finished temporary file in its place would have left a regular file here.
        EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
}

// A device node of its own (the "null" device), since only a scratch one may be written to here.
TEST(OutputTarget, ACharacterDeviceIsWrittenStraightAndStaysADevice) {
    TempFolder folder;
    // The browser build stops at the first condition and does not try mknod at all.
    if (!testing::kDesktopFileSystem ||
        ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    // The null device discards what it is given, so the checks below look at the node's type and
    // the folder, not at the content.
    ASSERT_EQ(OutputTarget::writeWhole(folder / "null", kNew), std::nullopt);
    EXPECT_EQ(std::filesystem::status(folder / "null").type(), std::filesystem::file_type::character);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"null"});
}

// As with the shell's `>`: the file behind a link takes the output, and the link stays a link.
TEST(OutputTarget, ALinkToAFileIsWrittenThrough) {
    TempFolder folder;
    writeBytes(folder / "real.json", kOld);
    std::filesystem::create_symlink(folder / "real.json", folder / "link.json");
    ASSERT_EQ(OutputTarget::writeWhole(folder / "link.json", kNew), std::nullopt);
    // is_symlink() looks at the link itself and does not follow it, so this fails if the output
    // replaced the link.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.json"));
    EXPECT_EQ(readBytes(folder / "real.json"), kNew);
}

TEST(OutputTarget, RefusesWhatCannotTakeOutput) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    // The name "nothing" is not created anywhere in this test, which leaves the link without a
    // target.
    std::filesystem::create_symlink(folder / "nothing", folder / "dangling");
    std::filesystem::create_symlink(folder / "folder", folder / "to-folder");
    struct Case {
        std::string name;
        std::string reason;
    };
    for (const Case& c : {Case{"folder", "it is a folder"}, Case{"dangling", "a symbolic link to nothing"},
                          Case{"to-folder", "it is a folder"}}) {
        SCOPED_TRACE(c.name);
        auto target = OutputTarget::open(folder / c.name);
        // The refusal has to come from open() itself, before the caller has produced any output.
        ASSERT_TRUE(std::holds_alternative<std::string>(target));
        EXPECT_NE(std::get<std::string>(target).find(c.reason), std::string::npos)
            << std::get<std::string>(target);
    }
    // Creating a file through the dangling link would have made its target, so its absence shows
    // that open() left the folder untouched.
    EXPECT_FALSE(std::filesystem::exists(folder / "nothing"));
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"dangling", "folder", "to-folder"}));
}

} // namespace
} // namespace radarline
