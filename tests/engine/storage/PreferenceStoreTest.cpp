/*
 * Checks PreferenceStore, which keeps integers by key in a text file of "key=value" lines. A store
 * is given a path, load() reads the file, and each setInt() writes it again, with no separate save
 * step. Both return nullopt when all is well and a text otherwise; from load() that text can be a
 * mere warning, with the readable values still available. Many tests compare the file byte for
 * byte, so the order of lines and their endings count as behaviour.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"
#include "support/RecordingStorageSync.h"

#include <gtest/gtest.h>

#include <string_view>

namespace radarline {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(PreferenceStore, AMissingFileIsAnEmptyStore) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.txt");
    EXPECT_EQ(store.load(), std::nullopt);
    EXPECT_FALSE(store.hasKey("hasRated"));
    // A missing key gives 0 unless the caller passes a fallback, so only hasKey() can tell it from
    // a stored 0.
    EXPECT_EQ(store.getInt("hasRated"), 0);
    EXPECT_EQ(store.getInt("hasRated", 7), 7);
}

TEST(PreferenceStore, ValuesOutliveTheStore) {
    TempFolder folder;
    {
        PreferenceStore store(folder / "prefs.txt");
        ASSERT_EQ(store.load(), std::nullopt);
        ASSERT_EQ(store.setInt("hasRated", 1), std::nullopt);
        ASSERT_EQ(store.setInt("other", -42), std::nullopt);
        // Setting a key again changes its line in place: hasRated stays ahead of other and gets no
        // second line.
        ASSERT_EQ(store.setInt("hasRated", 2), std::nullopt);
    }
    EXPECT_EQ(readBytes(folder / "prefs.txt"), bytesOf("hasRated=2\nother=-42\n"));
    PreferenceStore again(folder / "prefs.txt");
    ASSERT_EQ(again.load(), std::nullopt);
    EXPECT_EQ(again.getInt("hasRated"), 2);
    EXPECT_EQ(again.getInt("other"), -42);
}

TEST(PreferenceStore, LivesInItsOwnFileInTheDataFolder) {
    TempFolder folder;
    PreferenceStore store = PreferenceStore::inFolder(folder.path());
    // Works without a load() first, since the file does not exist yet.
    ASSERT_EQ(store.setInt("hasRated", 1), std::nullopt);
    EXPECT_EQ(readBytes(folder / "Preferences.txt"), bytesOf("hasRated=1\n"));
}

// Lines that are not values (damaged ones, a newer version's, the player's own notes) are not read as
// values, and a rewrite puts them back where they were: the store never loses a line it was given.
TEST(PreferenceStore, KeepsLinesItDoesNotReadAcrossARewrite) {
    TempFolder folder;
    writeBytes(folder / "prefs.txt",
               bytesOf("hasRated=1\ngarbage\n=5\nbig=99999999999\nx=1.5\nname=Ana\nlast=3\nhasRated=0\n"));
    PreferenceStore store(folder / "prefs.txt");
    const auto warning = store.load();
    ASSERT_TRUE(warning.has_value());
    // The five are "garbage", "=5" with its empty key, the number that is too large, "1.5" and
    // "Ana". The second hasRated line is a valid value, so it is not counted; it overrides the
    // first, which is why 0 is read below.
    EXPECT_NE(warning->find("5 line(s)"), std::string::npos) << *warning;
    EXPECT_EQ(store.getInt("hasRated"), 0);
    EXPECT_EQ(store.getInt("last"), 3);
    EXPECT_FALSE(store.hasKey("big"));
    EXPECT_FALSE(store.hasKey("name"));

    ASSERT_EQ(store.setInt("last", 4), std::nullopt);
    ASSERT_EQ(store.setInt("colourScheme", 2), std::nullopt);
    // The repeated hasRated becomes one line at the first position with the later value 0, last
    // changes where it stands, and the new key goes to the end.
    EXPECT_EQ(readBytes(folder / "prefs.txt"),
              bytesOf("hasRated=0\ngarbage\n=5\nbig=99999999999\nx=1.5\nname=Ana\nlast=4\ncolourScheme=2\n"));
}

// A file saved on Windows ends its lines in "\r\n"; its values read as they would with "\n", and the
// last line may lack a line end.
TEST(PreferenceStore, ReadsWindowsLineEnds) {
    TempFolder folder;
    // Only "note" counts as unreadable: the blank line is passed over without a warning, and the
    // final "\r" is stripped although no "\n" follows it.
    writeBytes(folder / "prefs.txt", bytesOf("hasRated=1\r\nnote\r\ntrackballPercent=150\r\n\r\nlast=-2\r"));
    PreferenceStore store(folder / "prefs.txt");
    const auto warning = store.load();
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("1 line(s)"), std::string::npos) << *warning;
    EXPECT_EQ(store.getInt("hasRated"), 1);
    EXPECT_EQ(store.getInt("trackballPercent"), 150);
    EXPECT_EQ(store.getInt("last"), -2);
    // The value is already 1, yet the file is written again, now with "\n" endings and without the
    // blank line.
    ASSERT_EQ(store.setInt("hasRated", 1), std::nullopt);
    EXPECT_EQ(readBytes(folder / "prefs.txt"), bytesOf("hasRated=1\nnote\ntrackballPercent=150\nlast=-2\n"));
}

TEST(PreferenceStore, RefusesKeysThatWouldBreakTheFile) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.txt");
    // An equals sign or a line break in a key would make its line read back as something else. The
    // last key needs its length of 3 spelled out, or the view would end at the zero byte.
    for (std::string_view key : {std::string_view(""), std::string_view("a=b"), std::string_view("a\nb"),
                                 std::string_view("a\0b", 3)}) {
        EXPECT_TRUE(store.setInt(key, 1).has_value());
        EXPECT_FALSE(store.hasKey(key));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.txt"));
}

TEST(PreferenceStore, EachChangeIsHandedToTheStorageSync) {
    TempFolder folder;
    testing::RecordingStorageSync sync;
    PreferenceStore store = PreferenceStore::inFolder(folder.path(), &sync);
    ASSERT_EQ(store.setInt("hasRated", 1), std::nullopt);
    ASSERT_EQ(store.setInt("volume", 3), std::nullopt);
    ASSERT_EQ(sync.told.size(), 2u);
    // The second entry belongs to the second setInt(), so the sync hears of every change and gets
    // the file's path along with its new content.
    EXPECT_EQ(sync.told[1].file, store.file());
    EXPECT_NE(sync.told[1].content.find("volume=3"), std::string::npos) << sync.told[1].content;
}

TEST(PreferenceStore, AFailedWriteKeepsTheValueForThisRun) {
    TempFolder folder;
    // A regular file where a folder is needed makes the write fail whatever rights the user
    // running the test has.
    writeBytes(folder / "plain", {1});
    PreferenceStore store(folder / "plain" / "prefs.txt");
    const auto error = store.setInt("hasRated", 1);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("prefs.txt"), std::string::npos);
    EXPECT_EQ(store.getInt("hasRated"), 1);
}

} // namespace
} // namespace radarline
