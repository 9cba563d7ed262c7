#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace radarline {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempFolder;

constexpr int kWriters = 4;
constexpr int kWritesEach = 300;

std::vector<std::uint8_t> contentOf(int writer, int round) {
    const std::string text = "writer " + std::to_string(writer) + " round " + std::to_string(round);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // About a save's size, so that each write takes as long as a real one.
    bytes.resize(300, static_cast<std::uint8_t>('a' + writer));
    return bytes;
}

// Two games saving the same campaign at once: each write makes its own temporary file next to the
// target while the others finish theirs and sweep what they take for leftovers. No write may fail for
// that, and none may lose its temporary file to another's sweep.
TEST(AtomicFileRace, WritersInSeveralProcessesNeverFailOneAnother) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "the browser's file system has no other processes and no locks";
    }
    TempFolder folder;
    const std::filesystem::path target = folder / "Ana.dat";
    int report[2];
    ASSERT_EQ(::pipe(report), 0);

    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(report[0]);
            int failures = 0;
            for (int round = 0; round < kWritesEach; ++round) {
                if (auto error = AtomicFile::write(target, contentOf(writer, round))) {
                    if (failures++ == 0) {
                        const std::string line = *error + "\n";
                        [[maybe_unused]] const auto written = ::write(report[1], line.data(), line.size());
                    }
                }
            }
            ::_exit(std::min(failures, 100));
        }
        writers.push_back(pid);
    }
    ::close(report[1]);

    int failed = 0;
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "a writer died of signal " << WTERMSIG(status);
        failed += WEXITSTATUS(status);
    }
    std::string messages;
    char buffer[512];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        messages.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);

    EXPECT_EQ(failed, 0) << "writes failed of " << kWriters * kWritesEach << "; first messages:\n"
                         << messages;
    // The file is whole: the last round of one of the writers.
    const std::vector<std::uint8_t> last = readBytes(target);
    bool isALastRound = false;
    for (int writer = 0; writer < kWriters; ++writer) {
        isALastRound = isALastRound || last == contentOf(writer, kWritesEach - 1);
    }
    EXPECT_TRUE(isALastRound);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Ana.dat"});
}

} // namespace
} // namespace radarline
