/*
 * Edits one line of UTF-8 text and draws it with its caret and selection. Text set from code is
 * cut by limited(), while typing and deleting work on the stored text one code point at a time and
 * report each change. The selection is a single flag for the whole text: gaining focus may set it,
 * and the first printable character typed, a backspace or losing focus clears it.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/SceneObject.h"
#include "engine/util/Utf8.h"

#include <algorithm>

namespace radarline {

std::string InputField::limited(std::string text) const {
    // The limit is tested for being positive before the cast, which would turn a negative one into
    // a huge size.
    if (characterLimit > 0 && Utf8::length(text) > static_cast<std::size_t>(characterLimit)) {
        return Utf8::prefix(text, static_cast<std::size_t>(characterLimit));
    }
    return text;
}

void InputField::setText(std::string text) {
    std::string next = limited(std::move(text));
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" changes nothing and
    // fires nothing.
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    onValueChanged.invoke();
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = limited(std::move(text));
}

void InputField::focusGained() {
    allSelected_ = selectAllOnFocus && !text_.empty();
}

void InputField::focusLost() {
    allSelected_ = false;
}

void InputField::type(std::string_view typed) {
    for (const std::string& character : Utf8::printableCodePoints(typed)) {
        if (allSelected_) {
            // The selection goes as the first character comes: one change, not two.
            allSelected_ = false;
            text_.clear();
        }
        // Measured after a selection is cleared, so a full field can still be retyped. Once the
        // limit is reached the rest of the input is dropped: with a limit of 5 and "abcd" held,
        // typing "xyz" adds only "x".
        if (characterLimit > 0 && Utf8::length(text_) >= static_cast<std::size_t>(characterLimit)) {
            return;
        }
        text_ += character;
        onValueChanged.invoke();
    }
}

void InputField::backspace(int count) {
    // A selection goes as one change whatever the count: with "abc" selected, backspace(2) empties
    // the field and fires once.
    if (count > 0 && allSelected_) {
        allSelected_ = false;
        text_.clear();
        onValueChanged.invoke();
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!Utf8::popBack(text_)) {
            return;
        }
        onValueChanged.invoke();
    }
}

bool InputField::isUsable() const {
    return interactable && enabled && owner().isLive();
}

void InputField::visitReferences(ReferenceVisitor& visitor) {
    onValueChanged.visitReferences(visitor);
    onEndEdit.visitReferences(visitor);
}

void InputField::paint(const UiPaintState& state, DrawList& out) const {
    const bool dim = state.dimmed || !interactable;
    // Every colour drawn below passes through this, so frame, selection, text and caret dim
    // together.
    auto look = [dim](Color c) { return dim ? UiStyle::dimmed(c) : c; };

    DrawRect frame;
    frame.min = state.rect.min;
    frame.max = state.rect.max;
    frame.fill = look(fillColor);
    frame.border = look(state.focused ? focusedOutlineColor : outlineColor);
    frame.borderWidth = outlineWidth * state.scale;
    out.add(frame);

    const float pad = padding * state.scale;
    const Vec2 boxMin{state.rect.min.x + pad, state.rect.min.y};
    const Vec2 boxMax{state.rect.max.x - pad, state.rect.max.y};
    const float size = std::max(fontSize * state.scale, state.minTextSize);

    DrawText content;
    content.min = boxMin;
    content.max = boxMax;
    content.size = size;
    content.hAlign = alignment;
    content.vAlign = VAlign::Middle;
    // Added before the text so that it lies behind it. The band is 1.2 times the text size,
    // centred in height: size 20 in a box from 0 to 60 gives 18 to 42.
    if (!text_.empty() && state.focused && allSelected_) {
        DrawRect selection;
        selection.min = {boxMin.x, (boxMin.y + boxMax.y - size * 1.2f) * 0.5f};
        selection.max = {boxMax.x, (boxMin.y + boxMax.y + size * 1.2f) * 0.5f};
        selection.fill = look(focusedOutlineColor).withAlpha(0.3f);
        out.add(selection);
    }
    if (!text_.empty()) {
        // The caret rides on the text so that the backend's own font metrics place it.
        content.text = state.focused ? text_ + "|" : text_;
        content.color = look(textColor);
        out.add(std::move(content));
        return;
    }
    if (!placeholder.empty()) {
        content.text = placeholder;
        content.color = look(placeholderColor);
        out.add(std::move(content));
    }
    if (state.focused) {
        // Nothing typed yet: the caret stands where the first character will.
        const float x = alignment == HAlign::Left    ? boxMin.x
                        : alignment == HAlign::Right ? boxMax.x
                                                     : (boxMin.x + boxMax.x) * 0.5f;
        const float midY = (boxMin.y + boxMax.y) * 0.5f;
        DrawLine caret;
        caret.from = {x, midY - size * 0.5f};
        caret.to = {x, midY + size * 0.5f};
        // Keeps the caret visible at small scales: 0.3 would give a width of 0.6, so 1 is used.
        caret.width = std::max(1.0f, 2 * state.scale);
        caret.color = look(textColor);
        out.add(caret);
    }
}

} // namespace radarline
