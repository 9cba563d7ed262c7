/*
 * Swaps a button's caption for a short word and puts the caption back after kSeconds. A non-empty
 * word_ marks the swap as in force: say() starts it, update() counts it down and restore() ends
 * it.
 */
#include "game/battle/ButtonWord.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace radarline {

void ButtonWord::fields(FieldWalk& visit) {
    visit("button", button);
    visit("word", word_);
    visit("secondsLeft", secondsLeft_);
    visit.notDumped(speaker);
}

void ButtonWord::say(std::string_view word) {
    if (button == nullptr) {
        return;
    }
    // Only the first word saves the caption's look. A second one said while the first still shows
    // would otherwise save that word as the caption, and restore() would bring it back.
    if (word_.empty()) {
        caption_ = button->label;
        captionSize_ = button->fontSize;
        captionColor_ = button->textColor;
        captionDisabledColor_ = button->disabledTextColor;
    }
    word_ = std::string(word);
    button->label = word_;
    button->fontSize = wordFontSize;
    button->textColor = wordColor;
    button->disabledTextColor = wordColor;
    // A repeated word gets the full time again.
    secondsLeft_ = kSeconds;
    if (speaker != nullptr && dryClick != nullptr) {
        speaker->playOneShot(dryClick, volume != nullptr ? *volume : 1.0f);
    }
}

void ButtonWord::update() {
    if (word_.empty()) {
        return;
    }
    // Real time, so that a word said just before a pause still goes.
    secondsLeft_ -= engine().clock().unscaledDeltaTime();
    if (secondsLeft_ <= 0) {
        restore();
    }
}

void ButtonWord::restore() {
    if (button != nullptr) {
        button->label = caption_;
        button->fontSize = captionSize_;
        button->textColor = captionColor_;
        button->disabledTextColor = captionDisabledColor_;
    }
    word_.clear();
    secondsLeft_ = 0;
}

} // namespace radarline
