// What the page's script may call on the running game. Each takes the game the page was handed at start
// (Module.radarlineGame), so nothing here is global. Strings returned stay valid until the next call of
// any hook, long enough for ccall to copy them.

#include "app/browser/BrowserGame.h"

#include <emscripten.h>

extern "C" {

// The same JSON object as `radarline --dump`.
EMSCRIPTEN_KEEPALIVE const char* radarline_state_json(radarline::BrowserGame* game) {
    return game->reply(game->stateJson());
}

// The last touches the game was handed; see TouchLog.
EMSCRIPTEN_KEEPALIVE const char* radarline_touches_json(radarline::BrowserGame* game) {
    return game->reply(game->touchesJson());
}

// The campaign's save of the current state and its load back; "" when it worked, else why not.
EMSCRIPTEN_KEEPALIVE const char* radarline_save_campaign(radarline::BrowserGame* game) {
    return game->reply(game->saveCampaign());
}
EMSCRIPTEN_KEEPALIVE const char* radarline_load_campaign(radarline::BrowserGame* game) {
    return game->reply(game->loadCampaign());
}

// The on-screen keyboard's text, and its Backspace and Return (SDL key codes).
EMSCRIPTEN_KEEPALIVE void radarline_type_text(radarline::BrowserGame* game, const char* text) {
    game->typeText(text);
}
EMSCRIPTEN_KEEPALIVE void radarline_press_key(radarline::BrowserGame* game, int sdlKey) {
    game->pressKey(sdlKey);
}

// The page can no longer be played as it stands (a phone held upright behind the page's turn screen):
// handed to the game as the window's loss of focus, so a battle pauses as it does for any other.
EMSCRIPTEN_KEEPALIVE void radarline_lose_focus(radarline::BrowserGame* game) {
    game->loseFocus();
}

} // extern "C"
