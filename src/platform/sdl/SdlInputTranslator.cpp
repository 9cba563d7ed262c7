/*
 * Turns SDL events into the input state the engine reads once per frame. Events are gathered as
 * they come into shared state: tracked touches, held directions, stick values, queued key names
 * and one-shot flags. Writing the frame then hands all that over and resets what was momentary,
 * while held keys and live touches carry on. Fingers and the left mouse button end up as the same
 * kind of touch, in drawable pixels counted from the bottom left. The viewport has to be set
 * before events with positions arrive, since those are converted on arrival.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <algorithm>
#include <cmath>

namespace radarline {

namespace {

// Drops small stick drift and stretches the rest over the full range, keeping the sign. With a
// dead zone of 0.2, for instance, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and -0.1 becomes 0.
float withDeadZone(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude < SdlInputTranslator::kStickDeadZone) {
        return 0;
    }
    // Rescaled so that the stick still reaches every value from 0 to 1 past the dead zone.
    const float scaled = std::min(1.0f, (magnitude - SdlInputTranslator::kStickDeadZone) /
                                            (1 - SdlInputTranslator::kStickDeadZone));
    return value < 0 ? -scaled : scaled;
}

// The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back to
// exactly -1.
float stickValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Opposite directions held together cancel out to 0.
float direction(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

// Sizes are kept at 1 or more, because fromWindow divides by the window's size and a window can
// report 0. Touches already tracked keep the positions worked out with the earlier sizes.
void SdlInputTranslator::setViewport(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
}

// A finger cannot be off the screen; a mouse dragged out of the window is held at its edge, so the
// game, and a replay of it, never see a point off the screen.
Vec2 SdlInputTranslator::onScreen(Vec2 p) const {
    return {std::clamp(p.x, 0.0f, static_cast<float>(pixelWidth_)),
            std::clamp(p.y, 0.0f, static_cast<float>(pixelHeight_))};
}

// SDL gives finger positions as 0 to 1 from the top left; y is turned over, so a finger at the top
// edge (y = 0) lands at pixelHeight_.
Vec2 SdlInputTranslator::fromNormalised(float x, float y) const {
    return onScreen({x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)});
}

// Mouse positions come in window coordinates, which differ from pixels on a high-density display.
// With a 1280x720 window on a 2560x1440 drawable, (100, 50) becomes (200, 1440 - 100) = (200,
// 1340).
Vec2 SdlInputTranslator::fromWindow(Sint32 x, Sint32 y) const {
    const float scaleX = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return onScreen(
        {static_cast<float>(x) * scaleX, static_cast<float>(pixelHeight_) - static_cast<float>(y) * scaleY});
}

// Finds the touch that new events for this finger or the mouse belong to. Touches that are over
// but still waiting to be reported are passed by, so a finger that lifts and lands again within
// one frame gets a second entry. The pointer is good only until touches_ next grows or shrinks.
SdlInputTranslator::TrackedTouch* SdlInputTranslator::findLive(bool mouse, SDL_TouchID device,
                                                               SDL_FingerID finger) {
    for (TrackedTouch& touch : touches_) {
        const bool same =
            mouse ? touch.mouse : (!touch.mouse && touch.device == device && touch.finger == finger);
        if (same && !touch.ended && !touch.canceled) {
            return &touch;
        }
    }
    return nullptr;
}

bool SdlInputTranslator::realFingerDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const TrackedTouch& t) { return !t.mouse && !t.ended && !t.canceled; });
}

// Gives the lowest id not in use: with 0 and 2 taken, it is 1. The loop ends because touches_ is
// finite.
int SdlInputTranslator::freeId() const {
    // Ids stay taken until their touch has been reported as over, so a new finger never inherits the
    // id of one the game has not yet seen end.
    for (int id = 0;; ++id) {
        const bool taken =
            std::any_of(touches_.begin(), touches_.end(), [id](const TrackedTouch& t) { return t.id == id; });
        if (!taken) {
            return id;
        }
    }
}

void SdlInputTranslator::beginTouch(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vec2 position) {
    TrackedTouch touch;
    touch.mouse = mouse;
    touch.device = device;
    touch.finger = finger;
    touch.id = freeId();
    touch.position = position;
    // Starting from the same point makes the first movement reported later count from where the
    // touch was last shown to the game.
    touch.reported = position;
    touches_.push_back(touch);
}

void SdlInputTranslator::cancelEverything() {
    for (TrackedTouch& touch : touches_) {
        // A touch that has already ended keeps its proper ending, so a tap finished just before
        // the focus went still counts as one.
        if (!touch.ended) {
            touch.canceled = true;
        }
    }
    // Keys let go while the window is away never send their release to us.
    keys_ = {};
    // The controller's state is dropped too; a stick held still reads as centred until its next
    // axis event.
    pad_ = {};
    stickX_ = 0;
    stickY_ = 0;
}

void SdlInputTranslator::loseFocus() {
    cancelEverything();
    focusLost_ = true;
}

// Works on two views of a key: the scancode, its place on the keyboard, steers, so WASD stays in
// the same spot on other layouts, while the keysym, what the key means in the layout, picks names
// and commands.
void SdlInputTranslator::handleKey(const SDL_KeyboardEvent& key, bool down) {
    // Key names are queued once per press, not again for the repeats of a held key.
    if (key.repeat == 0) {
        if (const char* name = SDL_GetKeyName(key.keysym.sym); name != nullptr && name[0] != '\0') {
            (down ? keysDown_ : keysUp_).push_back(std::string("key:") + name);
        }
        if (down && key.keysym.sym == SDLK_F11) {
            fullScreenAsked_ = true;
        }
    }
    switch (key.keysym.scancode) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
        keys_.left = down;
        break;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
        keys_.right = down;
        break;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
        keys_.up = down;
        break;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
        keys_.down = down;
        break;
    default:
        break;
    }
    if (!down) {
        return;
    }
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        ++backspaces_;
        break; // repeats too: holding it deletes on
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (key.repeat == 0) {
            submitted_ = true;
        }
        break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (key.repeat == 0) {
            back_ = true;
        }
        break;
    default:
        break;
    }
}

// Follows one controller at a time, matched by its instance id. When that one is unplugged its
// held state is cleared, as no releases will come from it, and the next controller to send an
// event takes over.
void SdlInputTranslator::handleController(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (controller_ && *controller_ == event.cdevice.which) {
            controller_.reset();
            pad_ = {};
            stickX_ = 0;
            stickY_ = 0;
        }
        return;
    }
    const SDL_JoystickID which =
        event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which;
    // The first controller that does anything is the one that steers.
    if (!controller_) {
        controller_ = which;
    }
    if (*controller_ != which) {
        return;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            stickX_ = stickValue(event.caxis.value);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            stickY_ = stickValue(event.caxis.value);
        }
        return;
    }
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (event.type != SDL_CONTROLLERAXISMOTION) {
        if (const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
            (down ? keysDown_ : keysUp_).push_back(std::string("pad:") + name);
        }
    }
    switch (event.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        pad_.left = down;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        pad_.right = down;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        pad_.up = down;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        pad_.down = down;
        break;
    default:
        break;
    }
}

void SdlInputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            quit_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // Not HIDDEN: some video drivers hide and show a window that nobody has moved away from.
            loseFocus();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        loseFocus();
        break;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID) {
            break; // made up from the mouse, which is handled as itself
        }
        if (!std::isfinite(f.x) || !std::isfinite(f.y)) {
            break; // a driver's garbage: no finger is anywhere
        }
        const Vec2 position = fromNormalised(f.x, f.y);
        // Motion or lifting without a live touch is ignored. So after a cancel, a finger still
        // resting on the glass does nothing until it is lifted and put down again.
        TrackedTouch* touch = findLive(false, f.touchId, f.fingerId);
        if (event.type == SDL_FINGERDOWN && touch == nullptr) {
            beginTouch(false, f.touchId, f.fingerId, position);
        } else if (touch != nullptr) {
            touch->position = position;
            touch->ended = event.type == SDL_FINGERUP;
        }
        break;
    }

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes up from touches are skipped, as the finger events already
        // cover them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        if (TrackedTouch* touch = findLive(true, 0, 0)) {
            touch->position = fromWindow(event.button.x, event.button.y);
            // A press for the mouse touch that is already live just moves it; a release marks it
            // ended for writeFrame to report.
            touch->ended = event.type == SDL_MOUSEBUTTONUP;
        } else if (event.type == SDL_MOUSEBUTTONDOWN && !realFingerDown()) {
            beginTouch(true, 0, 0, fromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        // Movement counts only during a drag: without the button held there is no live mouse touch
        // to move.
        if (TrackedTouch* touch = findLive(true, 0, 0)) {
            touch->position = fromWindow(event.motion.x, event.motion.y);
        }
        break;

    case SDL_KEYDOWN:
        handleKey(event.key, true);
        break;
    case SDL_KEYUP:
        handleKey(event.key, false);
        break;
    case SDL_TEXTINPUT:
        // Appended, since several text events can arrive before one frame is written.
        text_ += event.text.text;
        break;

    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMOVED:
        handleController(event);
        break;
    default:
        break;
    }
}

// Call once per frame, after that frame's events have been handled: it consumes what they
// gathered, so a second call would report no new presses or text.
void SdlInputTranslator::writeFrame(Input& input) {
    for (std::string& name : keysDown_) {
        input.keyDown(std::move(name));
    }
    for (std::string& name : keysUp_) {
        input.keyUp(std::move(name));
    }
    keysDown_.clear();
    keysUp_.clear();
    std::vector<Touch> touches;
    touches.reserve(touches_.size());
    for (TrackedTouch& tracked : touches_) {
        Touch touch;
        touch.fingerId = tracked.id;
        touch.position = tracked.position;
        // Began wins over an ending that came in the same frame. A quick tap, down and up between
        // two calls, is reported as Began now and as Ended on the next call, so the game sees
        // both.
        if (tracked.began) {
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = tracked.position - tracked.reported;
            if (tracked.canceled) {
                touch.phase = TouchPhase::Canceled;
            } else if (tracked.ended) {
                touch.phase = TouchPhase::Ended;
            } else {
                touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        touches.push_back(touch);
    }
    // What has been reported as over is gone; what has been reported as begun goes on.
    std::erase_if(touches_, [](const TrackedTouch& t) { return !t.began && (t.ended || t.canceled); });
    // Has to follow the reporting above: the next frame's movement is measured from the position
    // just handed over.
    for (TrackedTouch& tracked : touches_) {
        tracked.began = false;
        tracked.reported = tracked.position;
    }
    input.setTouches(std::move(touches));

    // Keys, d-pad and stick are added together, so the left key against a stick pushed fully right
    // gives -1 + 1 = 0.
    input.setAxis("Horizontal", direction(keys_.left, keys_.right) + direction(pad_.left, pad_.right) +
                                    withDeadZone(stickX_));
    // SDL's stick axis grows downwards; the game's grows upwards.
    input.setAxis("Vertical",
                  direction(keys_.down, keys_.up) + direction(pad_.down, pad_.up) - withDeadZone(stickY_));

    if (!text_.empty()) {
        input.addTypedText(text_);
    }
    for (int i = 0; i < backspaces_; ++i) {
        input.addBackspace();
    }
    if (submitted_) {
        input.setSubmitted();
    }
    if (back_) {
        input.setBackPressed();
    }
    if (focusLost_) {
        input.setFocusLost();
    }
    // These are one-shot and last for a single frame; keys_, pad_ and the stick values stay, as
    // they describe what is still held.
    back_ = false;
    focusLost_ = false;
    text_.clear();
    backspaces_ = 0;
    submitted_ = false;
}

} // namespace radarline
