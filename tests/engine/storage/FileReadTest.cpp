/*
 * Checks what FileRead reports for a bounded read of a path: its status, bytes, error text and
 * truncated flag. prefix() is tried on regular files and has to turn away a folder, a FIFO and a
 * device, while streamPrefix() does read the last two and refuses only the folder. The FIFO tests
 * use a second thread, because opening one end of a FIFO normally blocks until the other end is
 * opened.
 */
#include "engine/storage/FileRead.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace radarline {
namespace {

using testing::TempFolder;
using testing::writeBytes;

TEST(FileRead, TellsMissingFromUnreadable) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "a-folder");

    const FileRead missing = FileRead::prefix(folder / "none", 100);
    EXPECT_EQ(missing.status, FileRead::Status::Missing);

    // The folder exists, so the answer is Failed with a reason and not Missing, which stands for a
    // path with nothing there.
    const FileRead folderRead = FileRead::prefix(folder / "a-folder", 100);
    EXPECT_EQ(folderRead.status, FileRead::Status::Failed);
    EXPECT_FALSE(folderRead.error.empty());
}

TEST(FileRead, ReadsAtMostTheLimit) {
    TempFolder folder;
    std::vector<std::uint8_t> content(10000);
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The cast keeps the low byte, so the values run 0, 7, 14 and so on and repeat only every
        // 256 bytes; misplaced or swapped bytes would show up in the comparison.
        content[i] = static_cast<std::uint8_t>(i * 7);
    }
    writeBytes(folder / "big", content);

    // A limit of exactly the file's size is the edge case: all 10000 bytes fit, so nothing counts
    // as cut off.
    const FileRead whole = FileRead::prefix(folder / "big", content.size());
    EXPECT_EQ(whole.status, FileRead::Status::Read);
    EXPECT_EQ(whole.bytes, content);
    EXPECT_FALSE(whole.truncated);

    const FileRead cut = FileRead::prefix(folder / "big", 5000);
    EXPECT_EQ(cut.status, FileRead::Status::Read);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.bytes, std::vector<std::uint8_t>(content.begin(), content.begin() + 5000));
}

TEST(FileRead, AStreamReadFromAnEndlessDeviceCostsOnlyTheLimit) {
    const FileRead zeros = FileRead::streamPrefix("/dev/zero", 4096);
    ASSERT_EQ(zeros.status, FileRead::Status::Read);
    EXPECT_EQ(zeros.bytes.size(), 4096u);
    EXPECT_TRUE(zeros.truncated);
}

// A save is read with prefix(): a FIFO with no writer must be refused at once, not waited on. Should
// the read wait after all, the test opens the FIFO's other end itself so that it fails, not hangs.
TEST(FileRead, APrefixOfAnythingButARegularFileIsRefusedWithoutWaiting) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no FIFOs or threads in the browser build";
    }
    TempFolder folder;
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Atomic because both threads use it; fromFifo is a plain object and may only be looked at
    // after the join.
    std::atomic<bool> done = false;
    FileRead fromFifo;
    std::thread reader([&] {
        fromFifo = FileRead::prefix(fifo, 100);
        done = true;
    });
    // Waits 500 times 10 ms, about five seconds, before the read counts as stuck.
    for (int i = 0; i < 500 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Has to be noted before the rescue below, which lets the reader finish and set done.
    const bool waited = !done;
    if (waited) {
        // With O_NONBLOCK the open returns at once even if no reader has the FIFO open, so the
        // rescue itself cannot hang.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
    }
    reader.join();
    EXPECT_FALSE(waited) << "the read waited for a writer";
    EXPECT_EQ(fromFifo.status, FileRead::Status::Failed);
    EXPECT_NE(fromFifo.error.find("a FIFO, not a regular file"), std::string::npos) << fromFifo.error;

    const FileRead device = FileRead::prefix("/dev/zero", 100);
    EXPECT_EQ(device.status, FileRead::Status::Failed);
    EXPECT_NE(device.error.find("a character device"), std::string::npos) << device.error;

    std::filesystem::create_directory(folder / "a-folder");
    EXPECT_NE(FileRead::prefix(folder / "a-folder", 100).error.find("a folder"), std::string::npos);
    EXPECT_NE(FileRead::streamPrefix(folder / "a-folder", 100).error.find("a folder"), std::string::npos);
}

TEST(FileRead, AStreamReadTakesWhatAFifoIsGiven) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no FIFOs or threads in the browser build";
    }
    TempFolder folder;
    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer blocks in its open until streamPrefix() opens the FIFO; its close then gives the
    // end of file that ends the read at 3 bytes, well under the limit of 100.
    std::thread writer([&] { writeBytes(fifo, {'1', ' ', 'x'}); });
    const FileRead read = FileRead::streamPrefix(fifo, 100);
    // Joined before the ASSERT, which returns on failure: destroying a thread that is still
    // joinable ends the whole program.
    writer.join();
    ASSERT_EQ(read.status, FileRead::Status::Read) << read.error;
    EXPECT_EQ(read.bytes, (std::vector<std::uint8_t>{'1', ' ', 'x'}));
}

} // namespace
} // namespace radarline
