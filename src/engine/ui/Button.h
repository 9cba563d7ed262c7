#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiWidget.h"

#include <string>
#include <vector>

namespace radarline {

// A touch button. onPress fires when a finger goes down on it, onRelease when that finger lifts (wherever
// it is by then), onClick when it lifts still over the button. An unusable button (interactable false)
// takes no presses and is drawn dimmed, caption and children included.
//
// The caption is either `label`, drawn centred, or a child TextLabel for anything fancier. The button
// draws its own frame; an icon goes on a child object, which is drawn over the frame (and dimmed with it).
class Button : public ComponentOf<Button, UiWidget> {
public:
    bool interactable = true;
    // Deliver presses, releases and clicks even while unusable; the look stays unusable. For behaviours
    // that guard their own state and expect to hear every press.
    bool deliverWhenUnusable = false;

    std::string label;
    float fontSize = UiStyle::buttonTextSize;
    bool bold = true;
    Color normalColor = UiStyle::buttonFill;
    Color pressedColor = UiStyle::buttonPressedFill;
    Color disabledColor = UiStyle::buttonDisabledFill;
    Color outlineColor = UiStyle::buttonOutline;
    Color disabledOutlineColor = UiStyle::buttonDisabledOutline;
    Color textColor = UiStyle::text;
    Color disabledTextColor = UiStyle::disabledText;
    float outlineWidth = UiStyle::outlineWidth;
    // Drawn as a disc in its rectangle rather than as the rectangle (it still takes touches anywhere in
    // the rectangle, which is kinder to a thumb).
    bool round = false;

    // Keys and pad buttons that press it, as Input names them ("key:Space", "pad:a"): the desktop and a
    // gamepad reach every control a finger does.
    std::vector<std::string> keys;

    UiEvent onClick;
    UiEvent onPress;
    UiEvent onRelease;

    Button() = default;
    explicit Button(std::string caption) : label(std::move(caption)) {}
    Button(const Button&) = default;

    // Usable: interactable, enabled and live.
    bool isUsable() const;
    // Whether a press reaches the bindings: usable, or delivering anyway.
    bool takesPresses() const;

    void visitReferences(ReferenceVisitor& visitor) override;
    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
