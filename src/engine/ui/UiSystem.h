#pragma once

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiAction.h"
#include "engine/ui/UiTree.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace radarline {

class Button;
class DebugLog;
class InputField;
class Panel;
class Scene;
class SceneObject;
class Slider;
class UiRect;

// Delivers touches and keys to the scene's widgets and draws them. Everything it delivers happens between
// frames, before the frame's fixed steps.
//
// Touches: every finger is followed on its own, as a touch screen's user expects: one thumb can hold a
// control while the other taps another. A finger going down hits the topmost control under it (the one
// drawn last); a nested panel with a background stops it from reaching what lies beneath, and a shown
// modal panel stops it from reaching anything drawn before that panel. On a button it fires onPress and
// the finger holds the button; that finger lifting fires onRelease, and onClick when it is still over the
// button and the button is still usable; a cancelled touch, or a finger that vanishes, releases without a
// click. A finger that slides off its button leaves it (it no longer shows pressed) and comes back to it by
// sliding over it again; it never takes another button. On a slider it moves the value there and drags it
// while the finger moves. On an input field it focuses the field; going down anywhere else ends the
// editing. Touches are not used up: behaviours still read the same touches from Input.
//
// Keys: the frame's typed text goes to the focused field, then its backspaces, then Return ends editing.
// While no field is being edited, a key or pad button going down presses the topmost shown button bound
// to it (Button::keys) as a finger would, under the same rules (never one under a modal panel), and its
// going up releases it, with a click when the button is still uncovered.
//
// Queued actions (see UiAction) come last, in the order they were queued; actions queued by the
// callbacks they fire wait for the next frame. A target that is not a live widget on a live panel, or
// that lies under a modal panel, costs one line in the log and nothing else.
class UiSystem {
public:
    void enqueue(UiAction action) { queued_.push_back(std::move(action)); }
    const std::deque<UiAction>& pending() const { return queued_; }

    // Starts behaviours still waiting to start first, so that no binding calls a behaviour that has not
    // set itself up; then touches, keys and queued actions.
    void processInput(Scene& scene, const Input& input, const Screen& screen, DebugLog& log);
    // Appends the widgets of every live root panel, by sort order then creation order, in screen pixels.
    void render(Scene& scene, const Screen& screen, DrawList& list) const;

    // A widget's rectangle in screen pixels (origin bottom-left).
    static Rect screenRect(const UiRect& rect, const Screen& screen);
    static Rect screenRect(const SceneObject& object, const Screen& screen);
    // The root panel `object` belongs to, or null.
    static const Panel* rootPanelOf(const SceneObject& object);

    bool isHeld(const Button& button) const;
    bool isFocused(const InputField& field) const;
    // The field being edited, if any: a backend shows its on-screen keyboard while there is one.
    const InputField* editingField(const Scene& scene) const;
    // Some input field is taking typed text.
    bool editingText() const { return focusedField_ != 0; }

    // Drops any press, drag or focus on `object`; widgets call it when they leave the scene.
    void forget(const SceneObject& object);

private:
    // What one finger holds: object ids, 0 when none. Ids restart with each scene, so widgets call
    // forget() as they leave.
    struct Pointer {
        std::uint64_t button = 0;
        std::uint64_t slider = 0;
        // The finger is over the button it holds: the button shows pressed.
        bool overButton = false;
    };

    void handleTouch(Scene& scene, const Input& input, const Screen& screen);
    void touchBegan(Scene& scene, const Touch& touch, const std::vector<UiNode>& nodes, const Screen& screen);
    void touchGoesOn(Scene& scene, const Touch& touch, Pointer& pointer, const std::vector<UiNode>& nodes,
                     const Screen& screen);
    void handleTyping(Scene& scene, const Input& input);
    void handleKeys(Scene& scene, const Input& input, const Screen& screen);
    void apply(Scene& scene, const UiAction& action, const Screen& screen, DebugLog& log);

    bool shownPressed(std::uint64_t id) const;
    bool heldByScript(std::uint64_t id) const;
    Button* heldButton(const Scene& scene, Pointer& pointer);
    Slider* draggedSlider(const Scene& scene, Pointer& pointer);
    InputField* focusedField(const Scene& scene);
    void releaseHeld(Pointer& pointer, Button& button, bool click);
    void cancelPointer(const Scene& scene, Pointer& pointer);
    void focus(const Scene& scene, InputField& field);
    void endEditing(InputField& field);
    void scriptPress(Button& button);
    void scriptRelease(Button& button, bool click);

    std::deque<UiAction> queued_;
    // The fingers that hold a control, by finger number.
    std::map<int, Pointer> pointers_;
    std::uint64_t focusedField_ = 0;
    // Buttons held by scripted presses and by keys.
    std::vector<std::uint64_t> scriptHeld_;
    // Which button each key that is down holds, by the key's name.
    std::map<std::string, std::uint64_t, std::less<>> keysHeld_;
    // One object's widgets painted, while render() decides whether they are a layer; kept to reuse.
    mutable DrawList painted_;
};

} // namespace radarline
