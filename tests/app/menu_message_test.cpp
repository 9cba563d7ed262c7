#include "game/menus/GameRun.h"

#include "game/names/SceneNames.h"
#include "game/names/WidgetNames.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace radarline {
namespace {

struct Ink {
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    bool any() const { return right >= 0; }
};

// Where the warning's amber lies in the picture: the menu's greens and the scope never have more red
// than green, the message's letters (and their edges) do.
Ink warningInk(const std::vector<std::uint8_t>& rgba, int width, int height) {
    Ink ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            if (rgba[i] > 80 && rgba[i] > rgba[i + 1] + 20) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// A save that fails in the menu (a folder where the save should be) is told in the menu's message,
// which names no path of this machine (the debug log has it) and keeps to the menu's column, in lines
// as many as it needs, on a full-HD screen and on a small one.
TEST(MenuMessage, AFailedSaveIsToldInsideTheColumnWithoutTheFilesPath) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1920, 1080}, Screen{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        testing::GameRun run;
        run.engine.screen().width = screen.width;
        run.engine.screen().height = screen.height;
        std::filesystem::create_directory(run.folder / "Ana.dat");
        run.open(scene_names::kMenu);
        run.type("txtPlayerName", "Ana");
        run.click("btnNewGame");
        ASSERT_EQ(run.scene(), scene_names::kMenu);

        const std::string message = run.labelText(widget_names::kMessageText);
        EXPECT_EQ(message, "The campaign could not be saved: it is a folder, not a regular file; only a "
                           "regular file is replaced");
        const std::string folder = run.folder.path().string();
        EXPECT_EQ(message.find(folder), std::string::npos);
        const auto& lines = run.log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("save failed") != std::string::npos && line.find(folder) != std::string::npos;
        })) << "the debug log names the file";

        DrawList picture;
        run.engine.render(picture);
        auto canvas = SoftwareCanvas::create(screen.width, screen.height);
        ASSERT_TRUE(canvas);
        ASSERT_TRUE(canvas->textAvailable());
        canvas->draw(picture);
        const Ink ink = warningInk(canvas->rgba(), screen.width, screen.height);
        ASSERT_TRUE(ink.any()) << "the message is not drawn";
        // The column runs from 90 to 730 of the menu's 1080-unit-high layout.
        const float unit = static_cast<float>(screen.height) / 1080.0f;
        EXPECT_GE(ink.left, static_cast<int>(85 * unit));
        EXPECT_LE(ink.right, static_cast<int>(735 * unit)) << "the message runs over the scope";
        // Two lines at least: one line of 26 units would be under 40 pixels high.
        EXPECT_GT(ink.bottom - ink.top, static_cast<int>(40 * unit));
    }
}

} // namespace
} // namespace radarline
