/*
 * Feeds hand-made SDL events to SdlInputTranslator and checks the Input it fills in: touches,
 * axes, typed text, back, focus loss and quit. The builder functions zero an event and set just
 * the fields a test needs. A frame() call hands over its events and then writes one game frame, so
 * state that carries over, such as held fingers and keys, is tested by calling it again, often
 * with no events. Quit is asked of the translator itself and not of the Input.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace radarline {
namespace {

// x and y are fractions of the window from 0 to 1, with y growing downwards as SDL reports them.
// The device matters only for SDL_MOUSE_TOUCHID, which marks touches SDL makes out of mouse
// events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// x and y are window coordinates, not pixels. SDL_TOUCH_MOUSEID as which marks mouse events that
// SDL makes out of touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A repeat other than 0 marks the key-downs the system sends while a key is held.
SDL_Event key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer; as the event was zeroed, the text stays
    // terminated.
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

// value covers the whole Sint16 range, and on the vertical axes a positive one points down.
SDL_Event stick(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event padButton(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// A 200x100 pixel drawable in a 100x50 window, as on a high-DPI screen.
class InputTranslation : public testing::Test {
protected:
    // Pixels come first, then window units, so both axes scale by 2.
    void SetUp() override { translator_.setViewport(200, 100, 100, 50); }

    // Plays one game frame with any number of events. The result refers to the list inside input_,
    // which the next call changes; the tests store it with plain auto and so keep a copy.
    const std::vector<Touch>& frame(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& e : events) {
            translator_.handle(e);
        }
        // Closes the previous frame before the new one is written, so the new input is still there
        // for the test to read.
        input_.endFrame();
        translator_.writeFrame(input_);
        return input_.touches();
    }

    SdlInputTranslator translator_;
    Input input_;
};

TEST_F(InputTranslation, FingerGoesThroughItsPhasesWithTheOriginAtTheBottomLeft) {
    auto touches = frame({finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].fingerId, 0);
    // x is 0.25 * 200 = 50; y is flipped, (1 - 0.25) * 100 = 75.
    EXPECT_EQ(touches[0].position, (Vec2{50, 75}));

    // A held finger sends no events but must still be listed.
    touches = frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[0].deltaPosition, (Vec2{}));

    // Two motions in one frame become one touch at the last position. The delta runs from the
    // previous frame's (50, 75) to (100, 50), not from the motion in between.
    touches = frame({finger(SDL_FINGERMOTION, 7, 0.3f, 0.5f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].position, (Vec2{100, 50}));
    EXPECT_EQ(touches[0].deltaPosition, (Vec2{50, -25}));

    touches = frame({finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);

    EXPECT_TRUE(frame().empty());
}

TEST_F(InputTranslation, TapBetweenTwoFramesIsStillSeen) {
    // Both events arrive in the same frame, so the end is held back until the next one; otherwise
    // the game would miss the tap.
    auto touches = frame({finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    touches = frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame().empty());
}

TEST_F(InputTranslation, FingersTakeTheLowestIdNotStillBeingReported) {
    // SDL's ids 100 and 200 become 0 and 1.
    frame({finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 200, 0.9f, 0.9f)});
    auto touches = frame({finger(SDL_FINGERUP, 100, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f)});
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[2].fingerId, 2) << "id 0 is still being reported as ended";
    EXPECT_EQ(touches[2].phase, TouchPhase::Began);

    touches = frame({finger(SDL_FINGERDOWN, 400, 0.5f, 0.5f)});
    ASSERT_EQ(touches.size(), 3u);
    // The new finger comes last although its id is the lowest: the list follows the order of
    // arrival, not the ids.
    EXPECT_EQ(touches[2].fingerId, 0) << "now free again";
}

TEST_F(InputTranslation, UnknownFingersAndTouchesMadeUpFromTheMouseAreIgnored) {
    // A motion or release without an earlier press has no touch to belong to.
    EXPECT_TRUE(
        frame({finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), finger(SDL_FINGERUP, 9, 0.5f, 0.5f)}).empty());
    EXPECT_TRUE(frame({finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}).empty());
}

TEST_F(InputTranslation, LeftMouseButtonActsAsATouchInPixels) {
    EXPECT_TRUE(frame({mouseMotion(10, 10)}).empty()) << "moving without a press is no touch";

    auto touches = frame({mouseButton(SDL_MOUSEBUTTONDOWN, 25, 10)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    // 10 units down are 20 pixels, and 100 - 20 = 80.
    EXPECT_EQ(touches[0].position, (Vec2{50, 80})) << "window coordinates doubled, y from the bottom";

    touches = frame({mouseMotion(30, 10)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    // 5 window units to the right are 10 pixels.
    EXPECT_EQ(touches[0].deltaPosition, (Vec2{10, 0}));

    touches = frame({mouseButton(SDL_MOUSEBUTTONUP, 30, 10)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame().empty());
}

TEST_F(InputTranslation, MouseEventsThatAreNotAPlainLeftPressAreIgnored) {
    EXPECT_TRUE(frame({mouseButton(SDL_MOUSEBUTTONDOWN, 25, 10, SDL_BUTTON_RIGHT)}).empty());
    // SDL echoes a touch as mouse events; the finger is already counted.
    auto touches = frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                          mouseButton(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(touches.size(), 1u);
    // And a real mouse press while a real finger is down is no second touch.
    touches = frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    ASSERT_EQ(touches.size(), 1u);
    // The one touch is still the resting finger; the mouse neither replaced nor moved it.
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTranslation, LosingFocusCancelsTouchesAndReleasesKeys) {
    frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT)});
    EXPECT_EQ(input_.axis("Horizontal"), 1);
    // No release events are sent here, as they may never reach a window without focus. The
    // translator has to end the touch and let go of the key by itself, and Canceled is reported
    // for a single frame.
    auto touches = frame({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(input_.axis("Horizontal"), 0);
    EXPECT_TRUE(frame().empty());
}

TEST_F(InputTranslation, KeysAndControllerDriveTheAxes) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        // The axis values expected after one frame; right and up are positive.
        float horizontal;
        float vertical;
    };
    // An arbitrary id; the first controller heard from is the one that steers, even if it only
    // reports 0.
    const SDL_JoystickID pad = 4;
    // The stick values fit a dead zone of 0.2. 6000 / 32767 is about 0.18 and reads as 0, while
    // 19660 / 32767 is about 0.6 and is rescaled to (0.6 - 0.2) / (1 - 0.2) = 0.5. A key and a
    // full stick would add up to 2, but the axis stops at 1.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"right arrow", {key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT)}, 1, 0},
        {"A", {key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a)}, -1, 0},
        {"left and right cancel",
         {key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT), key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d)},
         0,
         0},
        {"W is up", {key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w)}, 0, 1},
        {"down arrow", {key(SDL_KEYDOWN, SDL_SCANCODE_DOWN, SDLK_DOWN)}, 0, -1},
        {"released",
         {key(SDL_KEYDOWN, SDL_SCANCODE_S, SDLK_s), key(SDL_KEYUP, SDL_SCANCODE_S, SDLK_s)},
         0,
         0},
        {"stick inside the dead zone", {stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 6000)}, 0, 0},
        {"stick fully right", {stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767)}, 1, 0},
        {"stick fully left", {stick(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768)}, -1, 0},
        {"stick pushed up is positive", {stick(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767)}, 0, 1},
        {"stick part way, rescaled past the dead zone",
         {stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 19660)},
         0.5f,
         0},
        {"d-pad", {padButton(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)}, 0, -1},
        {"second controller is ignored",
         {stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0), stick(pad + 1, SDL_CONTROLLER_AXIS_LEFTX, 32767)},
         0,
         0},
        {"key and stick together stay within range",
         {key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT), stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767)},
         1,
         0},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case, so that held keys and the chosen controller don't carry
        // over.
        SdlInputTranslator translator;
        Input input;
        for (const SDL_Event& e : c.events) {
            translator.handle(e);
        }
        translator.writeFrame(input);
        // Needs a tolerance because 19660 / 32767 is not exactly 0.6.
        EXPECT_NEAR(input.axis("Horizontal"), c.horizontal, 1e-3f) << c.name;
        EXPECT_NEAR(input.axis("Vertical"), c.vertical, 1e-3f) << c.name;
    }
}

TEST_F(InputTranslation, RemovedControllerLetsGoAndTheNextOneSteers) {
    frame({stick(4, SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    EXPECT_EQ(input_.axis("Horizontal"), 1);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal this is the same instance id that the axis events carry.
    removed.cdevice.which = 4;
    // No centring event comes with the removal, so the translator must drop the last stick value
    // itself.
    frame({removed});
    EXPECT_EQ(input_.axis("Horizontal"), 0);
    // Controller 5 would have been ignored while 4 was still steering.
    frame({stick(5, SDL_CONTROLLER_AXIS_LEFTX, -32767)});
    EXPECT_EQ(input_.axis("Horizontal"), -1);
}

TEST_F(InputTranslation, TypedTextAndEditingKeysLastOneFrame) {
    // Texts of one frame are joined in order, with bytes beyond ASCII kept as they are. The two
    // backspaces are one press and one repeat.
    frame({text("ab"), text("\xC4\x8D"), key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
           key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1),
           key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN)});
    EXPECT_EQ(input_.typedText(), "ab\xC4\x8D");
    EXPECT_EQ(input_.backspaces(), 2) << "a held backspace repeats";
    EXPECT_TRUE(input_.submitted());

    frame();
    EXPECT_EQ(input_.typedText(), "");
    EXPECT_EQ(input_.backspaces(), 0);
    EXPECT_FALSE(input_.submitted());
}

TEST_F(InputTranslation, EscapeAndThePhonesBackAreBackForOneFrameAndClosingTheWindowQuits) {
    // Shows that not just any key counts as back.
    frame({key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE)});
    EXPECT_FALSE(input_.backPressed());
    frame({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)});
    EXPECT_TRUE(input_.backPressed());
    EXPECT_FALSE(translator_.quitRequested());
    // No key-up is sent: back ends with its frame, not with the release.
    frame({});
    EXPECT_FALSE(input_.backPressed());
    frame({key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK)});
    EXPECT_TRUE(input_.backPressed());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    translator_.handle(close);
    EXPECT_TRUE(translator_.quitRequested());

    // A second translator, because the first one already reports a quit and would prove nothing
    // about SDL_QUIT.
    SdlInputTranslator other;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.handle(quit);
    EXPECT_TRUE(other.quitRequested());
}

TEST_F(InputTranslation, LosingTheWindowOrTheAppGoingAwayIsAFocusLossForOneFrame) {
    // Each pair uses one side: an app event if the second value isn't 0, otherwise a window event.
    for (const auto& [window, app] :
         std::vector<std::pair<Uint8, Uint32>>{{SDL_WINDOWEVENT_FOCUS_LOST, 0},
                                               {SDL_WINDOWEVENT_MINIMIZED, 0},
                                               {0, SDL_APP_WILLENTERBACKGROUND}}) {
        SDL_Event event{};
        if (app != 0) {
            event.type = app;
        } else {
            event.type = SDL_WINDOWEVENT;
            event.window.event = window;
        }
        frame({event});
        EXPECT_TRUE(input_.focusLost()) << int(window) << " " << app;
        // The translator is shared by the three cases, so the loss must be gone before the next
        // case starts.
        frame({});
        EXPECT_FALSE(input_.focusLost());
    }
    EXPECT_FALSE(translator_.quitRequested());
}

} // namespace
} // namespace radarline
