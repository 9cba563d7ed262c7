/*
 * Turns script text into timed events and plays them, frame by frame, into an Input and a
 * UiSystem. Loading reads a bounded file and hands its text to the parser, which checks each line,
 * sorts the events by frame and then checks the finger sequence. Playing walks the sorted list
 * once through next_, so passed events are not played again. Touches go through touches_, which
 * fills in the resting fingers, while button, slider and typing events join the UI queue.
 * Formatting is the way back from an event to a line.
 */
#include "engine/input/InputScript.h"
#include "engine/util/FromChars.h"

#include "engine/util/JsonWriter.h"

#include "engine/storage/FileRead.h"
#include "engine/util/PrintableText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace radarline {

namespace {

// Splits off at most `limit` words at spaces and tabs, and leaves the remainder in `rest` without
// its leading blanks. Asking for one word more than a form accepts makes a surplus show in the
// count: "click a b" split with a limit of 2 gives two arguments and is refused. The views point
// into `line`, so they must not outlive its text.
std::vector<std::string_view> words(std::string_view line, std::size_t limit, std::string_view& rest) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (out.size() < limit) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        out.push_back(line.substr(start, i - start));
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    rest = line.substr(std::min(i, line.size()));
    return out;
}

// True only when the whole text is one number: "12x" stops before the end and fails.
template <typename T> bool number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN would pass the axis range test below, being neither under -1 nor over 1.
        if (!std::isfinite(out)) {
            return false;
        }
    }
    return ec == std::errc{} && ptr == end;
}

bool phaseNamed(std::string_view name, TouchPhase& phase) {
    // These names must match those of touchPhaseName, or lines written by format could not be read
    // back.
    static constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
        {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
        {"canceled", TouchPhase::Canceled},
    };
    for (const auto& [text, value] : kPhases) {
        if (text == name) {
            phase = value;
            return true;
        }
    }
    return false;
}

// Fills the event from one line and returns an empty string, or else the error without its line
// number, which parse puts in front. After an error the event may be half filled, so the caller
// must drop it.
std::string parseLine(std::string_view line, InputScript::Event& event) {
    using Kind = InputScript::Event::Kind;
    std::string_view rest;
    // Only the frame and the verb are split here; `rest` stays whole because each verb divides it
    // differently.
    const auto head = words(line, 2, rest);
    if (head.size() < 2) {
        return "expected '<frame> <event> ...'";
    }
    if (!number(head[0], event.frame) || event.frame < 1) {
        return "the frame must be a whole number from 1, not '" + printableText(head[0]) + "'";
    }
    const std::string_view verb = head[1];
    if (verb == "touch") {
        event.kind = Kind::Touch;
        std::string_view tail;
        const auto args = words(rest, 5, tail);
        if (args.size() < 3 || args.size() > 4 || !tail.empty()) {
            return "expected 'touch <phase> <x> <y> [finger]'";
        }
        if (!phaseNamed(args[0], event.phase)) {
            return "unknown touch phase '" + printableText(args[0]) +
                   "' (began, moved, stationary, ended, canceled)";
        }
        if (!number(args[1], event.position.x) || !number(args[2], event.position.y)) {
            return "touch position must be two numbers";
        }
        // Without a fourth word the finger keeps its default of 0.
        if (args.size() == 4 && (!number(args[3], event.finger) || event.finger < 0)) {
            return "finger must be a whole number from 0";
        }
        return {};
    }
    if (verb == "press" || verb == "release" || verb == "click") {
        event.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Click;
        std::string_view tail;
        const auto args = words(rest, 2, tail);
        if (args.size() != 1) {
            return "expected '" + std::string(verb) + " <button>'";
        }
        event.name = args[0];
        return {};
    }
    if (verb == "axis" || verb == "slider") {
        event.kind = verb == "axis" ? Kind::Axis : Kind::Slider;
        std::string_view tail;
        const auto args = words(rest, 3, tail);
        if (args.size() != 2 || !number(args[1], event.value)) {
            return "expected '" + std::string(verb) + " <name> <number>'";
        }
        // Refused with a message, since setAxis would otherwise clamp the value without a word.
        // Sliders have no range check here.
        if (verb == "axis" && (event.value < -1 || event.value > 1)) {
            return "an axis runs from -1 to 1, not '" + std::string(args[1]) + "'";
        }
        event.name = args[0];
        return {};
    }
    if (verb == "frame") {
        event.kind = Kind::Frame;
        std::string_view tail;
        const auto args = words(rest, 2, tail);
        if (args.size() != 1 || !number(args[0], event.value) || !(event.value > 0) || event.value > 1) {
            return "expected 'frame <seconds>', more than 0 and at most 1";
        }
        return {};
    }
    if (verb == "type") {
        event.kind = Kind::Type;
        std::string_view text;
        // Only the field name is split off, so blanks inside the text survive: "type txtPlayerName
        // Ana B" yields "Ana B". The text may also be empty, which is no error.
        const auto args = words(rest, 1, text);
        if (args.size() != 1) {
            return "expected 'type <field> <text>'";
        }
        event.name = args[0];
        // Copied into the event's own string, because the event outlives the text being parsed.
        event.text = text;
        return {};
    }
    if (verb == "back" || verb == "focus") {
        std::string_view tail;
        const auto args = words(rest, 2, tail);
        if (verb == "back" && args.empty()) {
            event.kind = Kind::Back;
            return {};
        }
        if (verb == "focus" && args.size() == 1 && (args[0] == "lost" || args[0] == "gained")) {
            event.kind = args[0] == "lost" ? Kind::FocusLost : Kind::FocusGained;
            return {};
        }
        return verb == "back" ? "expected 'back'" : "expected 'focus lost' or 'focus gained'";
    }
    return "unknown event '" + printableText(verb) +
           "' (touch, press, release, click, axis, slider, type, frame, back, focus)";
}

// A finger goes down before it moves, rests or lifts, and lifts before it goes down again.
std::string checkFingers(const std::vector<InputScript::Event>& events) {
    std::map<int, bool> down;
    for (const InputScript::Event& event : events) {
        if (event.kind != InputScript::Event::Kind::Touch) {
            continue;
        }
        // A finger not met before is inserted as false, that is, up. The reference writes straight
        // into the map, so the next event of the same finger sees the change.
        bool& isDown = down[event.finger];
        const std::string where =
            "frame " + std::to_string(event.frame) + ": finger " + std::to_string(event.finger);
        if (event.phase == TouchPhase::Began) {
            if (isDown) {
                return where + " goes down while it is already down";
            }
            isDown = true;
            continue;
        }
        if (!isDown) {
            return where + " is " + touchPhaseName(event.phase) + " but was never put down";
        }
        // Moved and stationary leave the finger down; after either kind of lift the same number
        // may begin again.
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
            isDown = false;
        }
    }
    return {};
}

} // namespace

std::variant<InputScript, std::string> InputScript::parse(std::string_view text) {
    InputScript script;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    // The test lets pos equal the size, so a last line without a newline is still read. For "a\nb"
    // pos goes 0, 2, 4 and the loop stops past the size of 3; a text ending in a newline gives one
    // more empty line, which is skipped.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Files with Windows line ends would otherwise keep the carriage return as part of the
        // last word.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        Event event;
        if (std::string error = parseLine(line.substr(first), event); !error.empty()) {
            return "line " + std::to_string(lineNumber) + ": " + error;
        }
        script.events_.push_back(std::move(event));
    }
    // Events of one frame keep their written order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // Checked after sorting, so the sequence tested is the one apply plays even when lines were
    // written out of order. The message names a frame, as the events no longer carry their line
    // numbers.
    if (std::string error = checkFingers(script.events_); !error.empty()) {
        return error;
    }
    return script;
}

// Returns the message for the earliest misplaced touch, as the events are sorted by frame, or
// nothing when all fit. On a screen 1920 wide, x = 1920 still fits and 1920.5 does not.
std::optional<std::string> InputScript::checkFits(const Screen& screen) const {
    for (const Event& event : events_) {
        if (event.kind != Event::Kind::Touch) {
            continue;
        }
        const Vec2 p = event.position;
        if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width) ||
            p.y > static_cast<float>(screen.height)) {
            std::string message = "frame " + std::to_string(event.frame) + ": the touch at (";
            message.append(JsonWriter::formatFloat(p.x)).append(", ").append(JsonWriter::formatFloat(p.y));
            message.append(") is outside the ").append(std::to_string(screen.width)).append("x");
            message.append(std::to_string(screen.height)).append(" screen");
            return message;
        }
    }
    return std::nullopt;
}

std::variant<InputScript, std::string> InputScript::load(const std::filesystem::path& file) {
    const std::string shownName = printableText(file.string());
    const FileRead read = FileRead::streamPrefix(file, kMaxBytes);
    switch (read.status) {
    case FileRead::Status::Missing:
        return "cannot read input script '" + shownName + "': there is no such file";
    case FileRead::Status::Failed:
        return "cannot read input script '" + shownName + "': " + read.error;
    case FileRead::Status::Read:
        break;
    }
    // A cut script is refused whole: the cut could fall inside a line, and playing a part would
    // end the replay early.
    if (read.truncated) {
        return "input script '" + shownName + "' is longer than " +
               std::to_string(kMaxBytes / (1024 * 1024)) + " MiB, the most a script may be";
    }
    // The events own their strings, so the result stays valid once the bytes are gone.
    auto result = parse({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
    if (auto* error = std::get_if<std::string>(&result)) {
        return shownName + ": " + *error;
    }
    return result;
}

std::optional<float> InputScript::apply(std::int64_t frame, Input& input, UiSystem& ui) {
    using Kind = Event::Kind;
    // Needed even in a frame without events: it sets the fingers still down to resting and drops
    // those lifted in the frame before.
    touches_.beginFrame();
    bool touched = false;
    std::optional<float> seconds;
    // Events of skipped frames are caught up instead of blocking the list: after apply(10),
    // apply(13) plays those of frames 11, 12 and 13, in that order.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const Event& e = events_[next_];
        switch (e.kind) {
        case Kind::Touch:
            touches_.change(e.finger, e.phase, e.position);
            touched = true;
            break;
        case Kind::Press:
            ui.enqueue({UiAction::Kind::Press, e.name, 0, {}});
            break;
        case Kind::Release:
            ui.enqueue({UiAction::Kind::Release, e.name, 0, {}});
            break;
        case Kind::Click:
            ui.enqueue({UiAction::Kind::Click, e.name, 0, {}});
            break;
        case Kind::Axis:
            input.setAxis(e.name, e.value);
            break;
        case Kind::Slider:
            ui.enqueue({UiAction::Kind::SetSlider, e.name, e.value, {}});
            break;
        case Kind::Type:
            ui.enqueue({UiAction::Kind::TypeText, e.name, 0, e.text});
            break;
        case Kind::Frame:
            // A length counts only for its own frame, so one caught up late is passed over. If a
            // frame has several, the last one wins.
            if (e.frame == frame) {
                seconds = e.value;
            }
            break;
        case Kind::Back:
            input.setBackPressed();
            break;
        case Kind::FocusLost:
            input.setFocusLost();
            break;
        case Kind::FocusGained:
            input.setFocusGained();
            break;
        }
    }
    // The script's fingers replace the real ones while it has any down, and once more to lift the last;
    // otherwise a player's own touches (a script replayed in a window) go through untouched.
    if (touched || touches_.anyDown() || scriptTouchesShown_) {
        // With a single finger lifted in frame 20, that frame still shows it as ended and sets the
        // flag. In frame 21 the tracker is empty, but the flag brings us here once more to hand
        // over an empty list, which clears the flag.
        input.setTouches(touches_.touches());
        scriptTouchesShown_ = input.touchCount() > 0;
    }
    return seconds;
}

// A lifted finger stays in the tracker until the next beginFrame, so a script whose last event is
// a lift finishes one apply later.
bool InputScript::finished() const {
    return next_ >= events_.size() && !touches_.anyDown();
}

// Gives the frame of the first event not yet applied, or nothing when none is left, even if a
// finger is still down.
std::optional<std::int64_t> InputScript::nextEventFrame() const {
    if (next_ >= events_.size()) {
        return std::nullopt;
    }
    return events_[next_].frame;
}

std::string InputScript::format(const Event& e) {
    using Kind = Event::Kind;
    std::ostringstream out;
    out << e.frame << ' ';
    switch (e.kind) {
    case Kind::Touch:
        out << "touch " << touchPhaseName(e.phase) << ' ' << JsonWriter::formatFloat(e.position.x) << ' '
            << JsonWriter::formatFloat(e.position.y);
        // Finger 0 is left out, as parseLine assumes it when the word is absent.
        if (e.finger != 0) {
            out << ' ' << e.finger;
        }
        break;
    case Kind::Press:
        out << "press " << e.name;
        break;
    case Kind::Release:
        out << "release " << e.name;
        break;
    case Kind::Click:
        out << "click " << e.name;
        break;
    case Kind::Axis:
        out << "axis " << e.name << ' ' << JsonWriter::formatFloat(e.value);
        break;
    case Kind::Slider:
        out << "slider " << e.name << ' ' << JsonWriter::formatFloat(e.value);
        break;
    case Kind::Frame:
        out << "frame " << JsonWriter::formatFloat(e.value);
        break;
    case Kind::Type:
        // The text comes last because it may contain blanks, and parseLine takes all that follows
        // the field name.
        out << "type " << e.name << ' ' << e.text;
        break;
    case Kind::Back:
        out << "back";
        break;
    case Kind::FocusLost:
        out << "focus lost";
        break;
    case Kind::FocusGained:
        out << "focus gained";
        break;
    }
    return out.str();
}

} // namespace radarline
