#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "support/RecordingStorageSync.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace radarline {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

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

// A real refused rename: the target turns into a folder with something in it while the new content is
// being written.
TEST(AtomicFile, ARefusedRenameFailsAndCleansUp) {
    TempFolder folder;
    const auto error = AtomicFile::write(folder / "f.dat", kNew, [&](const std::filesystem::path&) {
        std::filesystem::create_directories(folder / "f.dat" / "inside");
        return std::optional<std::string>();
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("replacing the file"), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "f.dat" / "inside"));
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});
}

// A rename would put a plain file where the device, FIFO, folder or link was, and cut the link loose
// from its file: all of them are refused and stay exactly as they were.
TEST(AtomicFile, RefusesATargetThatIsNotARegularFile) {
    TempFolder folder;
    writeBytes(folder / "linked.dat", kOld);
    std::filesystem::create_symlink(folder / "linked.dat", folder / "link.dat");
    std::filesystem::create_symlink(folder / "nothing.dat", folder / "dangling.dat");
    std::filesystem::create_directory(folder / "folder.dat");
    // Only root can make a device node; the same "null" device as /dev/null, in the scratch folder.
    const bool device = testing::kDesktopFileSystem &&
                        ::mknod((folder / "null.dat").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        std::string name;
        std::string kind;
        std::filesystem::file_type type;
    };
    std::vector<Case> cases = {
        {"link.dat", "a symbolic link", std::filesystem::file_type::symlink},
        {"dangling.dat", "a symbolic link", std::filesystem::file_type::symlink},
        {"folder.dat", "a folder", std::filesystem::file_type::directory},
    };
    if (testing::kDesktopFileSystem) {
        ASSERT_EQ(::mkfifo((folder / "fifo.dat").c_str(), 0666), 0);
        cases.push_back({"fifo.dat", "a FIFO", std::filesystem::file_type::fifo});
    }
    if (device) {
        cases.push_back({"null.dat", "a character device", std::filesystem::file_type::character});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = AtomicFile::write(folder / c.name, kNew);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.kind + ", not a regular file"), std::string::npos) << *error;
        EXPECT_EQ(std::filesystem::symlink_status(folder / c.name).type(), c.type);
    }
    EXPECT_EQ(readBytes(folder / "linked.dat"), kOld);
    if (device) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / "null.dat").c_str(), &info), 0);
        EXPECT_EQ(info.st_rdev, makedev(1, 3));
    }
    // Each case's file and the linked file.
    EXPECT_EQ(folderEntries(folder.path()).size(), cases.size() + 1) << "a temporary file was left";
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

mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t permissionsOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// A replaced file keeps its permissions, but is never left writable by everyone; a new one gets what
// the umask gives new files.
TEST(AtomicFile, PermissionsAreTheFilesOwnButNeverWorldWritable) {
    TempFolder folder;
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{0640, 0640}, Case{0600, 0600}, Case{0666, 0664}, Case{04777, 0775}}) {
        SCOPED_TRACE(c.before);
        writeBytes(folder / "f.dat", kOld);
        ASSERT_EQ(::chmod((folder / "f.dat").c_str(), c.before), 0);
        ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew), std::nullopt);
        EXPECT_EQ(permissionsOf(folder / "f.dat"), c.after);
    }

    ASSERT_EQ(AtomicFile::write(folder / "fresh.dat", kNew), std::nullopt);
    // The browser build's umask is its C library's own, which Node's file calls do not apply.
    if (testing::kDesktopFileSystem) {
        EXPECT_EQ(permissionsOf(folder / "fresh.dat"), 0666 & ~currentUmask());
    }
}

// Every name the folder takes for a file can be a target, up to the longest; the temporary file's name
// is cut short to fit, also in the middle of a long UTF-8 name.
TEST(AtomicFile, TargetsWithTheLongestNamesWork) {
    TempFolder folder;
    const std::string twoByte = "\xc5\xa1"; // š
    for (const std::string& name : {std::string(241, 'n'), std::string(245, 'n'), std::string(251, 'n'),
                                    std::string(255, 'n'), std::string(1, 'n') + [&] {
                                        std::string text;
                                        for (int i = 0; i < 127; ++i) {
                                            text += twoByte;
                                        }
                                        return text;
                                    }()}) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(AtomicFile::write(folder / name, kNew), std::nullopt);
        ASSERT_EQ(AtomicFile::write(folder / name, kOld), std::nullopt);
        EXPECT_EQ(readBytes(folder / name), kOld);
        EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{name});
        std::filesystem::remove(folder / name);
    }
}

// What a killed write leaves behind goes at the next successful write of the same target; a temporary
// file whose lock is held belongs to a write still going on, and other files are not touched at all.
TEST(AtomicFile, ASuccessfulWriteRemovesTheStaleTemporariesOfItsTarget) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no file locks in the browser build";
    }
    TempFolder folder;
    for (const std::string name :
         {"f.dat.tmp-Ab12Cd", "f.dat.tmp-zzzzzz", "f.dat.tmp-LOCKED", "f.dat.tmp-ab!cd1", "f.dat.tmp-abcdefg",
          "g.dat.tmp-Ab12Cd", "f.dat.tmp-Ab12C"}) {
        writeBytes(folder / name, kOld);
    }
    const int held = ::open((folder / "f.dat.tmp-LOCKED").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // A failed write sweeps nothing.
    EXPECT_TRUE(AtomicFile::write(folder / "f.dat", kNew, [](const std::filesystem::path&) {
                    return std::optional<std::string>("cut off");
                }).has_value());
    EXPECT_EQ(folderEntries(folder.path()).size(), 7u);

    ASSERT_EQ(AtomicFile::write(folder / "f.dat", kNew), std::nullopt);
    ::close(held);
    EXPECT_EQ(folderEntries(folder.path()),
              (std::vector<std::string>{"f.dat", "f.dat.tmp-Ab12C", "f.dat.tmp-LOCKED", "f.dat.tmp-ab!cd1",
                                        "f.dat.tmp-abcdefg", "g.dat.tmp-Ab12Cd"}));
}

// A full disk cuts the new content short: the old file must stay, not give way to the part that fitted.
TEST(AtomicFile, ContentThatDidNotAllGetOutIsNeverPutInPlace) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no file size limits in the browser build";
    }
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    const std::vector<std::uint8_t> big(4096, 'x');
    {
        testing::FileSizeLimit limit(1024);
        auto begun = AtomicFile::begin(folder / "f.dat");
        ASSERT_TRUE(std::holds_alternative<AtomicFile>(begun));
        AtomicFile& file = std::get<AtomicFile>(begun);
        EXPECT_TRUE(file.append(big).has_value());
        EXPECT_TRUE(file.append(kNew).has_value()) << "a later append must not hide the lost part";
        const auto error = file.commit();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("writing the temporary file"), std::string::npos) << *error;

        EXPECT_TRUE(AtomicFile::write(folder / "f.dat", big).has_value());
    }
    EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});
}

TEST(AtomicFile, AStreamedReplacementLandsOnlyWhenCommitted) {
    TempFolder folder;
    writeBytes(folder / "f.dat", kOld);
    {
        auto begun = AtomicFile::begin(folder / "f.dat");
        ASSERT_TRUE(std::holds_alternative<AtomicFile>(begun));
        ASSERT_EQ(std::get<AtomicFile>(begun).append(kNew), std::nullopt);
        EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
    }
    EXPECT_EQ(readBytes(folder / "f.dat"), kOld);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"f.dat"});

    auto begun = AtomicFile::begin(folder / "f.dat");
    AtomicFile& file = std::get<AtomicFile>(begun);
    ASSERT_EQ(file.append(kNew), std::nullopt);
    ASSERT_EQ(file.append(kNew), std::nullopt);
    ASSERT_EQ(file.commit(), std::nullopt);
    EXPECT_EQ(readBytes(folder / "f.dat"), (std::vector<std::uint8_t>{'n', 'e', 'w', 'n', 'e', 'w'}));
    EXPECT_TRUE(file.commit().has_value()) << "a second commit has nothing to put in place";
}

} // namespace
} // namespace radarline
