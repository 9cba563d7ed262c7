// Makes the instructions' intro video: the game plays a short battle with a scripted thumb, draws each
// frame with its own software renderer, and the frames are written as an Ogg Theora clip.
//
//   radarline_make_intro_video OUTPUT.ogv
//
// The build runs it and embeds the clip into the game, so the clip is never a file to ship.
#include "intro/IntroDemo.h"
#include "intro/TheoraWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace radarline;
    if (argc != 2) {
        std::cerr << "usage: radarline_make_intro_video OUTPUT.ogv\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    IntroDemo::Settings settings;
    TheoraWriter writer(TheoraWriter::Settings{settings.width, settings.height, settings.framesPerSecond});
    if (writer.error()) {
        std::cerr << "radarline_make_intro_video: " << *writer.error() << "\n";
        return 1;
    }
    // The battle's data folder: it saves nothing in the seconds the demo lasts, but is given one of its own.
    IntroDemo demo(settings, output.parent_path() / "intro-demo-data");
    if (auto error = demo.record(
            [&writer](const std::vector<std::uint8_t>& rgba, bool last) { return writer.add(rgba, last); })) {
        std::cerr << "radarline_make_intro_video: " << *error << "\n";
        return 1;
    }
    if (!demo.killed()) {
        // Still a clip worth showing, but not the one meant: the game has changed under the demo.
        std::cerr << "radarline_make_intro_video: warning: the demo's interceptor shot nothing down\n";
    }
    // Written beside the output and renamed over it, so that a stopped build leaves no half clip.
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(writer.bytes().data()),
                  static_cast<std::streamsize>(writer.bytes().size()));
        if (!out) {
            std::cerr << "radarline_make_intro_video: cannot write " << partial.string() << "\n";
            return 1;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, output, renamed);
    if (renamed) {
        std::cerr << "radarline_make_intro_video: cannot write " << output.string() << ": "
                  << renamed.message() << "\n";
        return 1;
    }
    std::cout << "intro video: " << demo.framesWritten() << " frames at " << settings.framesPerSecond
              << " fps, " << writer.bytes().size() << " bytes" << (demo.killed() ? ", with its kill" : "")
              << "\n";
    return 0;
}
