#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace radarline {

struct AudioClip;
class Button;
class SoundSource;

// A press that does nothing must not be met with silence: the button says why for a moment, in place of
// its caption, with a dry click. The caption and its size come back when the word has had its time.
class ButtonWord : public BehaviourOf<ButtonWord> {
public:
    static constexpr float kSeconds = 1.2f;

    Button* button = nullptr;
    SoundSource* speaker = nullptr;
    std::shared_ptr<const AudioClip> dryClick;
    // The word's size, small enough for the longest word to fit the button.
    float wordFontSize = 30;
    // The word's colour, the same whether the button is usable or not: a warning, not a caption.
    Color wordColor{255, 190, 60, 255};
    // The effects slider's volume, 0 to 1.
    const float* volume = nullptr;

    void say(std::string_view word);
    void update() override;

    const std::string& word() const { return word_; }

    std::string_view typeName() const override { return "ButtonWord"; }
    void fields(FieldWalk& visit) override;

private:
    void restore();

    std::string word_;
    std::string caption_;
    float captionSize_ = 0;
    Color captionColor_;
    Color captionDisabledColor_;
    float secondsLeft_ = 0;
};

} // namespace radarline
