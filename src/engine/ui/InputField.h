#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiWidget.h"

#include <string>
#include <string_view>

namespace radarline {

// A single-line text entry. A tap focuses it; typed characters append, a backspace removes the last
// character (code point), Return or a tap elsewhere ends editing. onValueChanged fires after each change
// of the text, onEndEdit when editing ends. An empty field shows its placeholder; a focused one shows a
// caret after the text.
class InputField : public ComponentOf<InputField, UiWidget> {
public:
    std::string placeholder;
    // Most characters the text may hold; 0 (or less) for no limit.
    int characterLimit = 0;
    bool interactable = true;
    // A tap selects the whole text, so that the first character typed replaces it: a name field that
    // shows last time's name is retyped without clearing it first.
    bool selectAllOnFocus = false;

    float fontSize = UiStyle::textSize;
    HAlign alignment = HAlign::Left;
    // Between the frame and the text, in reference units.
    float padding = 12;
    Color textColor = UiStyle::text;
    Color placeholderColor = UiStyle::placeholderText;
    Color fillColor = UiStyle::fieldFill;
    Color outlineColor = UiStyle::fieldOutline;
    Color focusedOutlineColor = UiStyle::fieldFocusedOutline;
    float outlineWidth = UiStyle::outlineWidth;

    UiEvent onValueChanged;
    UiEvent onEndEdit;

    InputField() = default;
    InputField(const InputField&) = default;

    const std::string& text() const { return text_; }
    // Cut to the character limit; fires onValueChanged when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    // Editing as typed: each printable character that fits the limit is appended and fires onValueChanged.
    void type(std::string_view typed);
    // Removes up to `count` characters from the end, firing onValueChanged for each one removed.
    void backspace(int count = 1);

    bool isUsable() const;

    // Told by the UI system when editing starts and ends.
    void focusGained();
    void focusLost();
    // The whole text is selected: typing replaces it, a backspace clears it.
    bool allSelected() const { return allSelected_; }

    void visitReferences(ReferenceVisitor& visitor) override;
    void paint(const UiPaintState& state, DrawList& out) const override;

private:
    std::string limited(std::string text) const;

    std::string text_;
    bool allSelected_ = false;
};

} // namespace radarline
