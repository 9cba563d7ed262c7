/*
 * Checks the language tag and the save folder the SDL layer reports, by changing the process
 * environment and comparing the answers. The locale cases go through a fixture that clears the
 * locale variables first, so that LANG alone decides. The folder cases point XDG_DATA_HOME or HOME
 * into a fresh temporary folder, then compare the path and look at the folder on disk. The
 * environment is shared by the whole process, so the old values are copied at the start and put
 * back at the end.
 */
#include "platform/local/XdgDataFolder.h"
#include "platform/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <cctype>

#include <SDL.h>

#include <cstdlib>

namespace radarline {
namespace {

// SDL reads the locale from the environment on Linux; each case sets it and restores it afterwards.
class LanguageTag : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // The optional keeps "unset" apart from "set to an empty text", so TearDown can
            // restore either. The value is copied before unsetenv, as the pointer from getenv may
            // not outlive a change to the environment.
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(LanguageTag, ComesFromTheSystemLocale) {
    ::setenv("LANG", GetParam().first, 1);
    // The encoding is dropped and the underscore becomes a hyphen: "de_AT.UTF-8" gives "de-AT".
    EXPECT_EQ(sdlLanguageTag(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageTag,
                         testing::Values(std::pair{"de_AT.UTF-8", "de-AT"}, std::pair{"sr_RS", "sr-RS"},
                                         std::pair{"fr", "fr"}),
                         [](const auto& testCase) {
                             std::string name = testCase.param.first;
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so "de_AT.UTF-8" becomes "de_AT_UTF_8".
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(SdlPrefPath, IsAFolderNamedForTheGame) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg != nullptr ? xdg : "";
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/pref_path_test_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    ::setenv("XDG_DATA_HOME", pattern, 1);

    const auto path = sdlPrefPath();
    ASSERT_TRUE(path.has_value());
    // The last "" makes the expected path end in a separator, and path equality counts that.
    EXPECT_EQ(*path, std::filesystem::path(pattern) / "Radarline" / "Radarline" / "");
    EXPECT_TRUE(std::filesystem::is_directory(*path));

    std::filesystem::remove_all(pattern);
    if (xdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// The lean program finds the data folder without SDL: it must be the one a window keeps its saves in.
TEST(SdlPrefPath, IsTheFolderTheProgramWithoutSdlFinds) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedXdg = xdg != nullptr ? xdg : "";
    const std::string savedHome = home != nullptr ? home : "";
    char pattern[] = "/tmp/pref_path_test_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    struct Case {
        const char* xdg; // nullptr: unset
        std::string home;
    };
    // "/data/" and "/home-b/" would show a doubled slash, and "/deeper/still" has a parent that
    // does not exist yet.
    const Case cases[] = {
        {"/data", root + "/home"}, {"/data/", root + "/home"}, {"/deeper/still", root + "/home"},
        {nullptr, "/home-a"},      {nullptr, "/home-b/"},
    };
    for (const Case& c : cases) {
        if (c.xdg != nullptr) {
            ::setenv("XDG_DATA_HOME", (root + c.xdg).c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        ::setenv("HOME", c.xdg != nullptr ? c.home.c_str() : (root + c.home).c_str(), 1);
        // This runs before SDL's lookup, so on a new path it has to create the folder itself.
        const auto lean = xdgDataFolder();
        const std::string where = c.xdg != nullptr ? c.xdg : c.home;
        ASSERT_TRUE(lean.has_value()) << where;
        EXPECT_TRUE(std::filesystem::is_directory(*lean)) << where;
        // Private to the user, as SDL makes it.
        EXPECT_EQ(std::filesystem::status(*lean).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << where;
        const auto sdl = sdlPrefPath();
        ASSERT_TRUE(sdl.has_value()) << where;
        // Compared as text, because path equality would overlook a doubled separator.
        EXPECT_EQ(lean->string(), sdl->string()) << where;
    }
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(xdgDataFolder(), std::nullopt) << "no variable names a folder";

    std::filesystem::remove_all(root);
    // Both variables are unset by now, so only those that had a value need restoring.
    if (xdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    if (home != nullptr) {
        ::setenv("HOME", savedHome.c_str(), 1);
    }
}

} // namespace
} // namespace radarline
