/*
 * Joins the game session, the SDL runner and the page's services. The browser calls frame() again
 * and again; the beforeFrame hook set in the constructor logs touches, collects the server probe's
 * answer and lets the session work between frames. Text, keys and loss of focus go in through
 * SDL's event queue, while save, load and the state dump use the live game state directly. start()
 * must succeed before the first frame().
 */
#include "app/browser/BrowserGame.h"

#include "online/JsonValue.h"

#include "app/StateDump.h"
#include "game/campaign/CampaignSaves.h"
#include "game/campaign/EngineSaveContext.h"
#include "platform/sdl/DesktopAudio.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <iostream>

namespace radarline {

namespace {

SdlAppOptions pageWindow() {
    SdlAppOptions window;
    // The page's stylesheet sizes the canvas to the whole view; SDL follows it in device pixels.
    window.canQuit = false;
    // The browser paces frames by the display already.
    window.vsync = false;
    return window;
}

// SDL's text events hold at most 31 bytes; cut between whole characters.
std::size_t textChunk(std::string_view text) {
    constexpr std::size_t kMax = sizeof(SDL_TextInputEvent::text) - 1;
    if (text.size() <= kMax) {
        return text.size();
    }
    // text[cut] is the first byte left out, so the cut is good once that byte starts a character.
    // With 30 plain letters and then a three-byte character, text[31] is its second byte, so cut
    // steps back to 30 and the character waits for the next event.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

std::string failureOf(const SaveResult& result) {
    switch (result.status) {
    case SaveResult::Status::Ok:
        return {};
    case SaveResult::Status::NoSave:
        return "no save in " + result.message;
    case SaveResult::Status::Failed:
        break;
    }
    return result.message;
}

} // namespace

// session_ is built from the log, audio, URL opener and storage, and app_ from the session's
// engine, so the header must keep declaring them in that order.
BrowserGame::BrowserGame(const std::filesystem::path& dataFolder, std::uint64_t seed)
    : log_([](std::string_view line) { std::cerr << "log: " << line << "\n"; }),
      audio_(openDesktopAudio(log_)), urls_(log_),
      session_(PlatformServices{*audio_, urls_, log_, dataFolder, NumberLocale::forLanguage(sdlLanguageTag()),
                                &storage_},
               seed),
      app_(session_.engine(), pageWindow()) {
    app_.beforeFrame = [this](Engine& engine, int) {
        touches_.record(engine.clock().frameCount(), engine.input());
        if (probe_) {
            probe_->deliver();
        }
        session_.betweenFrames();
        dailyRecorder_.beforeFrame(engine);
    };
    app_.visibilityChanged = [this](bool hidden) {
        hiddenPause_.visibilityChanged(session_.engine(), hidden);
    };
    app_.textEditingChanged = [this](bool editing) { keyboard_.setWanted(editing); };
}

std::optional<std::string> BrowserGame::start(const RunOptions& options) {
    if (options.level) {
        session_.enterDay(*options.level);
    }
    // Applied after the day is entered, so a value that both write ends up as --set gave it.
    if (auto error = session_.applySets(options.sets)) {
        return "--set " + *error;
    }
    if (auto error = app_.open()) {
        return "cannot open the game's canvas: " + *error;
    }
    findPageServer();
    return session_.start(options.scene);
}

void BrowserGame::findPageServer() {
    // A page that radarline-server serves (--site) has the game's API on its own origin: its health
    // check names the game's version. From any other server the page plays offline.
    probe_ = std::make_unique<FetchTransport>();
    HttpRequest health;
    health.path = "/healthz";
    probe_->send(std::move(health), [this](HttpAnswer answer) {
        // Another status, a body that does not parse and JSON without gameVersion all count as
        // some other server, so a host that answers every path with its own page is not taken for
        // the game's.
        const auto json = answer.status == 200 ? JsonValue::parse(answer.body) : std::nullopt;
        if (json && json->stringAt("gameVersion")) {
            session_.goOnline(std::move(probe_));
        } else {
            log_.write("online: the page's server is not the game's; the leaderboard and the daily challenge "
                       "stay on this device");
        }
    });
}

void BrowserGame::frame() {
    // The count is read on both sides of runFrame(): the page is told on the call that lifts it
    // from 0, and a call that ran no frame leaves the news to a later one.
    const bool first = app_.framesRun() == 0;
    app_.runFrame();
    dailyRecorder_.afterFrame(session_.engine(), app_.lastFrameSeconds());
    if (first && app_.framesRun() > 0) {
        EM_ASM({
            if (Module.onFirstFrame) {
                Module.onFirstFrame();
            }
        });
    }
}

std::string BrowserGame::stateJson() {
    return dumpState(session_.engine(), session_.game().state);
}

std::string BrowserGame::saveCampaign() {
    return failureOf(LevelSave(session_.game().state, saveContextFor(session_.engine())));
}

std::string BrowserGame::loadCampaign() {
    GameState& state = session_.game().state;
    const SaveContext context = saveContextFor(session_.engine());
    if (std::string failure = failureOf(LastNameLoad(state, context)); !failure.empty()) {
        return failure;
    }
    return failureOf(LevelLoad(state, context));
}

void BrowserGame::typeText(std::string_view text) {
    // Each pass takes at least one byte off the front, so the loop ends; 70 plain letters go out
    // as events of 31, 31 and 8.
    while (!text.empty()) {
        const std::size_t size = textChunk(text);
        if (size == 0) {
            return; // a malformed tail; the field would drop it anyway
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data(), size);
        SDL_PushEvent(&event);
        text.remove_prefix(size);
    }
}

void BrowserGame::pressKey(int sdlKey) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sdlKey;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
    SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so reusing it for the release leaves the queued press as it
    // was and keeps the same key codes.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void BrowserGame::loseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Only queued here; the game reacts when SDL's queue is next read.
    SDL_PushEvent(&event);
}

} // namespace radarline
