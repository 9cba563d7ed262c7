#pragma once

#include "app/DailyRunRecorder.h"
#include "app/GameSession.h"
#include "app/HiddenPause.h"
#include "app/RunOptions.h"
#include "app/browser/TouchLog.h"
#include "engine/DebugLog.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/web/FetchTransport.h"
#include "platform/web/WebKeyboard.h"
#include "platform/web/WebStorageSync.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace radarline {

// The game as a browser page runs it: the same session and SDL runner as the desktop, driven one frame
// at a time by the browser, with the page's own services: the data folder in IndexedDB, the on-screen
// keyboard, and the hold while the page is hidden. It lives as long as the page; the page reaches it
// through the functions in BrowserHooks.cpp, which take it as their first argument.
class BrowserGame {
public:
    BrowserGame(const std::filesystem::path& dataFolder, std::uint64_t seed);
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // Opens the canvas and the first scene. Returns what failed.
    std::optional<std::string> start(const RunOptions& options);
    void frame();

    // The same JSON object as the command line's --dump, for the page's test hook.
    std::string stateJson();
    std::string touchesJson() const { return touches_.json(); }
    // The campaign's own save and load on the live game state; the message of a failure, or nothing.
    std::string saveCampaign();
    std::string loadCampaign();
    // What the page's keyboard element took, handed on as SDL's own text and key events.
    void typeText(std::string_view text);
    void pressKey(int sdlKey);
    // The window's loss of focus, as SDL's own event: whatever pauses on it (a battle) pauses.
    void loseFocus();

    // Keeps a hook's answer for the page to copy, until the next answer.
    const char* reply(std::string text) {
        reply_ = std::move(text);
        return reply_.c_str();
    }

private:
    void findPageServer();

    DebugLog log_;
    std::unique_ptr<AudioOutput> audio_;
    SdlUrlOpener urls_;
    WebStorageSync storage_;
    WebKeyboard keyboard_;
    GameSession session_;
    SdlApp app_;
    HiddenPause hiddenPause_;
    TouchLog touches_;
    DailyRunRecorder dailyRecorder_{session_.game()};
    // Asks the page's own server whether it is the game's server; handed to the session when it is.
    std::unique_ptr<FetchTransport> probe_;
    std::string reply_;
};

} // namespace radarline
