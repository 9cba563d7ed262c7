#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/UiWidget.h"

namespace radarline {

// A horizontal slider from minValue (left) to maxValue (right). A finger that goes down on it moves the
// value to that point and drags it from there. Every change of value, by finger or by code through
// setValue, fires onValueChanged; the receivers read value() themselves.
class Slider : public ComponentOf<Slider, UiWidget> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    Color trackColor = UiStyle::sliderTrack;
    Color fillColor = UiStyle::sliderFill;
    Color handleColor = UiStyle::sliderHandle;

    UiEvent onValueChanged;

    Slider() = default;
    Slider(const Slider&) = default;

    // Always within the range (and whole when asked), also after the range was changed.
    float value() const;
    // Where the value sits in the range, 0 at minValue and 1 at maxValue.
    float normalizedValue() const;
    // Clamps (and rounds, for whole numbers); fires onValueChanged when the value changes and `notify`
    // is set. A value that is not a number is ignored.
    void setValue(float v, bool notify = true);
    void setValueWithoutNotify(float v) { setValue(v, false); }
    void setNormalizedValue(float t, bool notify = true);

    bool isUsable() const;

    void visitReferences(ReferenceVisitor& visitor) override { onValueChanged.visitReferences(visitor); }
    void paint(const UiPaintState& state, DrawList& out) const override;

private:
    float constrained(float v) const;

    float value_ = 0;
};

} // namespace radarline
