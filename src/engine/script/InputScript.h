#pragma once

#include "engine/display/Screen.h"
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
//   90 focus gained                the player is back (a paused battle waits for them)
//   95 key down Space              a key goes down (SDL's key names); `key up Space` lets it go
//   96 pad down a                  a game-controller button (SDL's names: a, b, x, y, start, back...)
//
// A finger that is down and has no event in a frame is reported as resting (stationary).
class InputScript {
public:
    struct Event {
        enum class Kind {
            Touch,
            Press,
            Release,
            Click,
            Axis,
            Slider,
            Type,
            Frame,
            Back,
            FocusLost,
            FocusGained,
            // name: "key:Space" or "pad:a".
            KeyDown,
            KeyUp
        };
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
    // The frame of the first event not applied yet; nothing once every event has been.
    std::optional<std::int64_t> nextEventFrame() const;
    std::size_t eventCount() const { return events_.size(); }
    // The events in the order they are applied.
    Event event(std::size_t index) const;
    // How many events have been applied so far: those of a frame are event(before) to event(after - 1)
    // of its apply, which is what a recording of the script as played writes.
    std::size_t appliedCount() const { return next_; }

    // Writes events back in the script's own syntax (for recording).
    static std::string format(const Event& event);

private:
    // One event as it is kept: a long script holds millions of them, so the names and typed text of all
    // live in one buffer, rather than in two strings an event (which made a script take 28 times its
    // size).
    struct Stored {
        std::int64_t frame = 1;
        // Touch: the position; axis, slider and frame: x holds the value.
        float x = 0;
        float y = 0;
        // Touch: the finger; otherwise where the name starts in strings_, with the typed text after it.
        std::uint32_t at = 0;
        std::uint32_t nameSize = 0;
        std::uint32_t textSize = 0;
        std::uint8_t kind = 0;
        std::uint8_t phase = 0;
    };

    void keep(const Event& event);
    // A finger goes down before it moves, rests or lifts; the first that does not, if any.
    std::string checkFingers() const;
    std::string_view nameOf(const Stored& stored) const;
    std::string_view textOf(const Stored& stored) const;

    std::vector<Stored> events_;
    std::string strings_;
    std::size_t next_ = 0;
    TouchTracker touches_;
    bool scriptTouchesShown_ = false;
};

} // namespace radarline
