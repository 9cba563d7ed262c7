#pragma once

#include "engine/input/TouchTracker.h"
#include "engine/math/Vec.h"

#include <string>
#include <vector>

namespace radarline {

class Engine;

// The bot's finger and its button presses, put into the engine the way the backend and input scripts
// put a player's: one finger's touches into the input before the frame (down, moved, resting, up) and
// named presses into the UI queue. Nothing else of the game is touched.
class BotHands {
public:
    explicit BotHands(Engine& engine) : engine_(engine) {}

    bool fingerDown() const { return down_; }
    Vec2 fingerAt() const { return at_; }
    void touchDown(Vec2 pixel);
    void touchMove(Vec2 pixel);
    void touchUp();
    // A whole tap on the button with that object name, through the UI queue.
    void click(const std::string& objectName);
    void type(const std::string& fieldName, const std::string& text);
    // The back key (Escape, a phone's back button), and the game losing the player's attention (the
    // window covered, the phone's app switcher), both as the backend reports them with the next frame.
    void back() { backPending_ = true; }
    void loseFocus() { focusLossPending_ = true; }

    // Hands this frame's touches to the engine; call once a frame, before Engine::frame.
    void deliver();
    // The buttons clicked since the last deliver, for the checks that tie a change to a press.
    const std::vector<std::string>& clickedThisFrame() const { return clicked_; }
    // A new scene, or a fresh run of the app: the finger is off the glass.
    void reset();

private:
    Engine& engine_;
    TouchTracker tracker_;
    bool down_ = false;
    bool changed_ = false;
    bool shownLast_ = false;
    bool backPending_ = false;
    bool focusLossPending_ = false;
    Vec2 at_;
    std::vector<std::string> clicked_;
    std::vector<std::string> pendingClicks_;
};

} // namespace radarline
