#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiWidget.h"

#include <string>

namespace radarline {

// A line of text in its rectangle. Sizes are in reference units; the panel's scale turns them into pixels.
class TextLabel : public ComponentOf<TextLabel, UiWidget> {
public:
    // UTF-8.
    std::string text;
    // Line height in reference units.
    float fontSize = UiStyle::textSize;
    Color color = UiStyle::text;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    // Breaks the text into lines to fit the rectangle's width (a message of any length); the lines
    // then fill the rectangle from its top or bottom as `vAlign` says. Off, only line breaks do.
    bool wrap = false;
    // A plate drawn under the text, as far as the text reaches and a little more: a text over a bright,
    // moving picture (the radar's sweep) stays readable. None while transparent.
    Color backing{0, 0, 0, 0};

    TextLabel() = default;
    explicit TextLabel(std::string initial) : text(std::move(initial)) {}
    TextLabel(const TextLabel&) = default;

    // On screen as far as the game is concerned: the object is live and the label enabled.
    bool isShown() const;

    void paint(const UiPaintState& state, DrawList& out) const override;
};

} // namespace radarline
