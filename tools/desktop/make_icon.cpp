// Draws the game's icon with its own renderer into the PNG files that desktops look for:
//
//   radarline_make_icon FOLDER
//
// writes FOLDER/radarline-64.png, -128.png and -256.png. The build runs it; `cmake --install` puts the
// files into the icon theme.
#include "app/GameIcon.h"
#include "platform/screenshot/PngFile.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace radarline;
    if (argc != 2) {
        std::cerr << "usage: radarline_make_icon FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    for (int size : {64, 128, 256}) {
        std::string error;
        const auto icon = renderGameIcon(size, error);
        if (!icon) {
            std::cerr << "radarline_make_icon: " << error << "\n";
            return 1;
        }
        const auto file = folder / ("radarline-" + std::to_string(size) + ".png");
        if (auto failed = writePng(file, icon->rgba, size, size, PngPixels::Rgba)) {
            std::cerr << "radarline_make_icon: " << *failed << "\n";
            return 1;
        }
    }
    return 0;
}
