#pragma once

#include "engine/input/Input.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace radarline {

// Turns SDL events into what the engine's Input holds for one frame. It needs no window: tests feed it
// hand-made events.
//
// Touches: each real finger is a touch with a small id (the lowest free one), in screen pixels with the
// origin at the bottom-left. A touch is reported Began once, then Moved or Stationary each frame, then
// Ended (or Canceled) once, and then dropped; a finger that goes down and up between two frames still
// shows as Began and, the frame after, Ended, so a quick tap is never lost. While no real finger is
// down, the left mouse button acts as a touch too; SDL's mouse events made up from touches are ignored,
// as are its touches made up from the mouse.
//
// Axes "Horizontal" and "Vertical" (y up) come from the arrows, WASD, and the first game controller's
// left stick and d-pad.
class SdlInputTranslator {
public:
    static constexpr float kStickDeadZone = 0.2f;

    // The drawable's size in pixels and the window's in SDL window coordinates; they differ on high-DPI
    // screens. Set before the frame's events are handled.
    void setViewport(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

    void handle(const SDL_Event& event);

    // Writes the frame's touches, axes and typed text into `input`, and starts the next frame.
    void writeFrame(Input& input);

    // The window was closed. Escape and a phone's back button are the game's "back" instead, which a
    // battle answers with its pause panel and the main menu by leaving the game.
    bool quitRequested() const { return quit_; }
    // F11 went down since the last call: the window goes to full screen or back.
    bool takeFullScreenAsked() { return std::exchange(fullScreenAsked_, false); }

private:
    struct TrackedTouch {
        bool mouse = false;
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
        Vec2 position;
        Vec2 reported;
        bool began = true;
        bool ended = false;
        bool canceled = false;
    };
    struct Directions {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    TrackedTouch* findLive(bool mouse, SDL_TouchID device, SDL_FingerID finger);
    bool realFingerDown() const;
    int freeId() const;
    Vec2 onScreen(Vec2 p) const;
    Vec2 fromNormalised(float x, float y) const;
    Vec2 fromWindow(Sint32 x, Sint32 y) const;
    void beginTouch(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vec2 position);
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleController(const SDL_Event& event);
    void cancelEverything();
    void loseFocus();

    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    int windowWidth_ = 1;
    int windowHeight_ = 1;

    std::vector<TrackedTouch> touches_;

    Directions keys_;
    Directions pad_;
    std::optional<SDL_JoystickID> controller_;
    float stickX_ = 0;
    float stickY_ = 0;

    std::string text_;
    int backspaces_ = 0;
    bool submitted_ = false;
    bool back_ = false;
    bool focusLost_ = false;
    bool quit_ = false;
    bool fullScreenAsked_ = false;
    // Keys and pad buttons that went down and up since the last frame, as Input names them.
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUp_;
};

} // namespace radarline
