/*
 * Turns the bot's moves into engine input. Finger calls change the tracker at once and clicks or
 * text go straight into the UI queue, while back presses, focus losses and the names of clicks
 * wait for deliver(), which has to run once before each engine frame.
 */
#include "app/bot/BotHands.h"

#include "engine/core/Engine.h"

namespace radarline {

void BotHands::touchDown(Vec2 pixel) {
    if (down_) {
        return;
    }
    tracker_.change(0, TouchPhase::Began, pixel);
    down_ = true;
    changed_ = true;
    at_ = pixel;
}

void BotHands::touchMove(Vec2 pixel) {
    if (!down_) {
        return;
    }
    tracker_.change(0, TouchPhase::Moved, pixel);
    changed_ = true;
    at_ = pixel;
}

void BotHands::touchUp() {
    if (!down_) {
        return;
    }
    // The lift is reported at the finger's last known point, since the caller gives none.
    tracker_.change(0, TouchPhase::Ended, at_);
    down_ = false;
    changed_ = true;
}

void BotHands::click(const std::string& objectName) {
    engine_.ui().enqueue({UiAction::Kind::Click, objectName, 0, {}});
    pendingClicks_.push_back(objectName);
}

void BotHands::type(const std::string& fieldName, const std::string& text) {
    engine_.ui().enqueue({UiAction::Kind::TypeText, fieldName, 0, text});
}

void BotHands::deliver() {
    // As input scripts do: while a finger is down (and once more to lift it) the frame carries the
    // finger, resting when it did not move.
    if (changed_ || tracker_.anyDown() || shownLast_) {
        // shownLast_ notes that the input still holds touches, so the next frame sets them again
        // even with no finger down and a lifted touch does not linger.
        engine_.input().setTouches(tracker_.touches());
        shownLast_ = engine_.input().touchCount() > 0;
    }
    if (backPending_) {
        engine_.input().setBackPressed();
    }
    if (focusLossPending_) {
        engine_.input().setFocusLost();
    }
    backPending_ = false;
    focusLossPending_ = false;
    tracker_.beginFrame();
    changed_ = false;
    // A moved-from vector has no promised content, so the clear below makes sure the next frame
    // starts with no names.
    clicked_ = std::move(pendingClicks_);
    pendingClicks_.clear();
}

void BotHands::reset() {
    tracker_ = TouchTracker();
    down_ = false;
    changed_ = false;
    shownLast_ = false;
    backPending_ = false;
    focusLossPending_ = false;
    engine_.input().setTouches({});
    pendingClicks_.clear();
    clicked_.clear();
}

} // namespace radarline
