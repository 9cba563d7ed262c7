#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace radarline {

// A replayable list of timed inputs. One event a line, each starting with the frame (from 1) in which
// it happens, before that frame's fixed steps:
//
//   # a comment
//   12 touch began 1500 400        finger 0 goes down at pixel (1500, 400), origin bottom-left
//   13 touch moved 1520 410 1      finger 1 moves
//   20 touch ended 1520 410
//   30 press btnFire               a named button: press, release or click (press and release)
//   31 release btnFire
//   40 axis Horizontal -1          an input axis keeps its value until the next axis line
//   50 slider sldMusic 0.25        a slider's value, as if dragged there
//   60 type txtPlayerName Ana B    text typed into a named input field (the rest of the line)
//   61 frame 0.0166667             the frame lasts that many seconds (recordings carry one a frame)
//   70 back                        Escape or a phone's back button
//   80 focus lost                  the window lost focus (minimised, covered, app in the background)
//
// A finger that is down and has no event in a frame is reported as resting (stationary).
class InputScript {
public:
    struct Event {
        enum class Kind { Touch, Press, Release, Click, Axis, Slider, Type, Frame, Back, FocusLost };
        std::int64_t frame = 1;
        Kind kind = Kind::Touch;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position;
        int finger = 0;
        std::string name;
        float value = 0;
        std::string text;
    };

    // A recording of hours of play is a few MiB; a longer "script" is something else (/dev/zero) and
    // would only fill the memory.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // A script, or the first error as "line N: what is wrong". Text echoed from the line in the error
    // has its control characters escaped.
    static std::variant<InputScript, std::string> parse(std::string_view text);
    // Reads a file, a pipe or a FIFO (a folder is refused) of at most kMaxBytes.
    static std::variant<InputScript, std::string> load(const std::filesystem::path& file);
    // Every touch lies on a screen of that size (edges included), or the first that does not.
    std::optional<std::string> checkFits(const Screen& screen) const;

    // Puts the events of `frame` into the input and the UI queue. Frames are applied in increasing order.
    // Returns the frame's length when the script gives one.
    std::optional<float> apply(std::int64_t frame, Input& input, UiSystem& ui);
    // True once every event has been applied and no finger is left down.
    bool finished() const;
    const std::vector<Event>& events() const { return events_; }
    std::size_t eventCount() const { return events_.size(); }
    // The events in the order they are applied.
    Event event(std::size_t index) const { return events_[index]; }
    // How many events have been applied so far: those of a frame are event(before) to event(after - 1)
    // of its apply, which is what a recording of the script as played writes.
    std::size_t appliedCount() const { return next_; }

    // Writes events back in the script's own syntax (for recording).
    static std::string format(const Event& event);

private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
    TouchTracker touches_;
    bool scriptTouchesShown_ = false;
};

} // namespace radarline
