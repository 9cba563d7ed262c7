/*
 * Turns input script text into a frame-sorted list of events and feeds that list, frame by frame,
 * into the input and the UI queue. load reads a file and hands its bytes to parse, which has
 * parseLine check each line and keep pack the result, with names and typed text appended to one
 * shared buffer. Once all lines are in, parse sorts them and checks that each finger's touches
 * follow one another sensibly. apply then moves a single cursor through the list and never back,
 * so a script object plays once and needs its frames in increasing order. Bad scripts are reported
 * as strings, and format turns an event back into its line.
 */
#include "engine/script/InputScript.h"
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

// Takes at most `limit` words off the front and leaves what follows in `rest`, its leading blanks
// skipped but trailing ones kept. "12 touch began 5 6" with limit 2 gives "12" and "touch", and
// rest "began 5 6". Callers that accept n words ask for n + 1, so that a surplus word shows in the
// count. The results are views into `line` and live no longer than its text.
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

template <typename T> bool number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    // Infinity and NaN can be spelled as valid floats, but no position, axis or length can use
    // them, and NaN would slip through the range checks made later.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            return false;
        }
    }
    // The whole word has to be used up: "12x" stops at the x and is refused instead of passing as
    // 12.
    return ec == std::errc{} && ptr == end;
}

// Matches the exact lower-case word; `phase` is left alone when none fits.
bool phaseNamed(std::string_view name, TouchPhase& phase) {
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

// Fills `event` from one line whose leading blanks are already gone, and returns an empty string
// on success or the complaint without its line number. On an error the event may be half filled,
// so the caller must drop it. Fields the line doesn't mention keep the defaults of Event.
std::string parseLine(std::string_view line, InputScript::Event& event) {
    using Kind = InputScript::Event::Kind;
    std::string_view rest;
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
        // Five words are asked for though four are the most allowed, so that a fifth is noticed.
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
        // Without a fourth word the finger stays 0. Refusing negatives here is what lets keep
        // store the finger as an unsigned number.
        if (args.size() == 4 && (!number(args[3], event.finger) || event.finger < 0)) {
            return "finger must be a whole number from 0";
        }
        return {};
    }
    if (verb == "press" || verb == "release" || verb == "click") {
        event.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Click;
        std::string_view tail;
        // A second word is an error rather than part of the name, so a button whose name holds a
        // space can't be written in a script.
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
        // Only axes have a fixed range; a slider's value is passed on as written, since its limits
        // aren't known here.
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
        // Both 0 and 1.5 are refused, while exactly 1 passes.
        if (args.size() != 1 || !number(args[0], event.value) || !(event.value > 0) || event.value > 1) {
            return "expected 'frame <seconds>', more than 0 and at most 1";
        }
        return {};
    }
    if (verb == "type") {
        event.kind = Kind::Type;
        std::string_view text;
        // Only the field's name is split off; the rest is the typed text, inner and trailing
        // blanks included. "type txtPlayerName Ana B" gives the text "Ana B", and a line that ends
        // after the name gives an empty text, which is allowed.
        const auto args = words(rest, 1, text);
        if (args.size() != 1) {
            return "expected 'type <field> <text>'";
        }
        event.name = args[0];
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
    if (verb == "key" || verb == "pad") {
        // The rest of the line is the name: some of SDL's hold a space ("Left Shift").
        std::string_view name;
        const auto args = words(rest, 1, name);
        // Blanks at the line's end can't be seen in an editor, and would otherwise make "Space " a
        // different key from "Space". Blanks inside the name stay.
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
            name.remove_suffix(1);
        }
        if (args.size() != 1 || (args[0] != "down" && args[0] != "up") || name.empty()) {
            return "expected '" + std::string(verb) + " down <name>' or '" + std::string(verb) +
                   " up <name>'";
        }
        event.kind = args[0] == "down" ? Kind::KeyDown : Kind::KeyUp;
        // The prefix keeps the two devices apart: "key down a" becomes "key:a" and "pad down a"
        // becomes "pad:a". format splits the name again at the first colon.
        event.name = std::string(verb) + ":" + std::string(name);
        return {};
    }
    return "unknown event '" + printableText(verb) +
           "' (touch, press, release, click, axis, slider, type, frame, back, focus, key, pad)";
}

// Lines that hold an event (neither blank nor a comment): no more events than that are kept, so their
// room is taken once, exactly.
std::size_t eventLines(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        // The search may run past this line's end, or find nothing at all; comparing with `end`
        // rules out both, so a blank line isn't counted.
        const std::size_t first = text.find_first_not_of(" \t\r", pos);
        if (first < end && text[first] != '#') {
            ++count;
        }
        pos = end + 1;
    }
    return count;
}

} // namespace

// Packs an event into its small form; event() is the reverse and must change along with it. With
// an empty buffer, "press btnFire" is stored at 0 with name size 7; a following "type
// txtPlayerName Ana B" starts at 7 with sizes 13 and 5, leaving 25 characters in the buffer.
void InputScript::keep(const Event& event) {
    Stored stored;
    stored.frame = event.frame;
    stored.kind = static_cast<std::uint8_t>(event.kind);
    stored.phase = static_cast<std::uint8_t>(event.phase);
    if (event.kind == Event::Kind::Touch) {
        stored.x = event.position.x;
        stored.y = event.position.y;
        stored.at = static_cast<std::uint32_t>(event.finger);
    } else {
        stored.x = event.value;
        // A script is at most kMaxBytes, so every offset and size fits.
        stored.at = static_cast<std::uint32_t>(strings_.size());
        stored.nameSize = static_cast<std::uint32_t>(event.name.size());
        stored.textSize = static_cast<std::uint32_t>(event.text.size());
        // The text must directly follow the name, because textOf looks for it at the name's start
        // plus its size. The offset was taken before either was added.
        strings_ += event.name;
        strings_ += event.text;
    }
    events_.push_back(stored);
}

// Not for touches, whose `at` is a finger and not an offset. The view points into strings_, so
// it's valid only while that buffer is unchanged.
std::string_view InputScript::nameOf(const Stored& stored) const {
    return std::string_view(strings_).substr(stored.at, stored.nameSize);
}

std::string_view InputScript::textOf(const Stored& stored) const {
    return std::string_view(strings_).substr(stored.at + stored.nameSize, stored.textSize);
}

// Unpacks a stored event into one with its own copies of the strings. An index past the end throws
// std::out_of_range.
InputScript::Event InputScript::event(std::size_t index) const {
    const Stored& stored = events_.at(index);
    Event event;
    event.frame = stored.frame;
    event.kind = static_cast<Event::Kind>(stored.kind);
    event.phase = static_cast<TouchPhase>(stored.phase);
    if (event.kind == Event::Kind::Touch) {
        event.position = {stored.x, stored.y};
        event.finger = static_cast<int>(stored.at);
    } else {
        event.value = stored.x;
        event.name = nameOf(stored);
        event.text = textOf(stored);
    }
    return event;
}

// Goes over the text twice: once to count events so that the list is allocated in one go, then to
// read them. The first bad line ends the parse, and nothing of the script is returned.
std::variant<InputScript, std::string> InputScript::parse(std::string_view text) {
    // The fields take 8 + 5 * 4 + 2 = 30 bytes, rounded up to 32 where the frame number is aligned
    // to 8, so one more 4-byte field would break this limit.
    static_assert(sizeof(Stored) <= 32, "a kept event stays small: scripts hold millions");
    InputScript script;
    script.events_.reserve(eventLines(text));
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        // Moved on before any `continue`, or a blank line would loop forever. After the last line
        // this becomes size + 1, which ends the loop.
        pos = end + 1;
        ++lineNumber;
        // In a file with Windows line ends the carriage return would otherwise become part of the
        // last word or of the typed text.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        // A new event for each line, so that a finger or value from the line before can't carry
        // over.
        Event event;
        if (std::string error = parseLine(line.substr(first), event); !error.empty()) {
            return "line " + std::to_string(lineNumber) + ": " + error;
        }
        script.keep(event);
    }
    script.strings_.shrink_to_fit();
    // Events of one frame keep their written order. A recording is in order already.
    auto byFrame = [](const Stored& a, const Stored& b) { return a.frame < b.frame; };
    // Checking first spares a script already in order the sort and the extra memory a stable sort
    // may take.
    if (!std::is_sorted(script.events_.begin(), script.events_.end(), byFrame)) {
        std::stable_sort(script.events_.begin(), script.events_.end(), byFrame);
    }
    // Has to follow the sort, since fingers are judged in playing order: a lift written above its
    // touch is fine if its frame is later. That is also why these errors name a frame and not a
    // line.
    if (std::string error = script.checkFingers(); !error.empty()) {
        return error;
    }
    return script;
}

// A finger goes down before it moves, rests or lifts, and lifts before it goes down again.
std::string InputScript::checkFingers() const {
    // Follows each finger through the whole script. One still down at the end is no error here.
    std::map<int, bool> down;
    for (const Stored& event : events_) {
        if (static_cast<Event::Kind>(event.kind) != Event::Kind::Touch) {
            continue;
        }
        const int finger = static_cast<int>(event.at);
        const auto phase = static_cast<TouchPhase>(event.phase);
        // A finger seen for the first time gets a new entry holding false, which means up.
        bool& isDown = down[finger];
        const std::string where =
            "frame " + std::to_string(event.frame) + ": finger " + std::to_string(finger);
        if (phase == TouchPhase::Began) {
            if (isDown) {
                return where + " goes down while it is already down";
            }
            isDown = true;
            continue;
        }
        if (!isDown) {
            return where + " is " + touchPhaseName(phase) + " but was never put down";
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            isDown = false;
        }
    }
    return {};
}

// Kept apart from parse because the script's text doesn't say what screen it will run on. Reports
// the first misfit in playing order.
std::optional<std::string> InputScript::checkFits(const Screen& screen) const {
    for (const Stored& event : events_) {
        if (static_cast<Event::Kind>(event.kind) != Event::Kind::Touch) {
            continue;
        }
        const Vec2 p{event.x, event.y};
        // The far edges count as inside: on a screen 1920 wide, x = 1920 passes and 1920.5
        // doesn't.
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
    // A script cut at the limit might still parse, with its last line halved and later events
    // lost, so it's refused outright.
    if (read.truncated) {
        return "input script '" + shownName + "' is longer than " +
               std::to_string(kMaxBytes / (1024 * 1024)) + " MiB, the most a script may be";
    }
    // The bytes are only viewed as text, not copied. parse copies the names and texts it keeps, so
    // the script doesn't depend on this buffer after the return.
    auto result = parse({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
    if (auto* error = std::get_if<std::string>(&result)) {
        return shownName + ": " + *error;
    }
    return result;
}

// Plays each event once, in list order. Buttons, sliders and typed text go into the UI queue,
// while axes, keys, focus and back are set on the input directly. The result is empty when the
// script gives this frame no length.
std::optional<float> InputScript::apply(std::int64_t frame, Input& input, UiSystem& ui) {
    using Kind = Event::Kind;
    touches_.beginFrame();
    bool touched = false;
    std::optional<float> seconds;
    // Events of skipped frames are caught up: apply(10) straight after apply(7) also plays those
    // of 8 and 9.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const Stored& e = events_[next_];
        switch (static_cast<Kind>(e.kind)) {
        case Kind::Touch:
            touches_.change(static_cast<int>(e.at), static_cast<TouchPhase>(e.phase), {e.x, e.y});
            touched = true;
            break;
        case Kind::Press:
            ui.enqueue({UiAction::Kind::Press, std::string(nameOf(e)), 0, {}});
            break;
        case Kind::Release:
            ui.enqueue({UiAction::Kind::Release, std::string(nameOf(e)), 0, {}});
            break;
        case Kind::Click:
            ui.enqueue({UiAction::Kind::Click, std::string(nameOf(e)), 0, {}});
            break;
        case Kind::Axis:
            input.setAxis(std::string(nameOf(e)), e.x);
            break;
        case Kind::Slider:
            ui.enqueue({UiAction::Kind::SetSlider, std::string(nameOf(e)), e.x, {}});
            break;
        case Kind::Type:
            ui.enqueue({UiAction::Kind::TypeText, std::string(nameOf(e)), 0, std::string(textOf(e))});
            break;
        case Kind::Frame:
            // A length belongs to its own frame alone, so one caught up from a skipped frame is
            // dropped. If a frame has two, the later line wins.
            if (e.frame == frame) {
                seconds = e.x;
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
        case Kind::KeyDown:
            input.keyDown(std::string(nameOf(e)));
            break;
        case Kind::KeyUp:
            input.keyUp(std::string(nameOf(e)));
            break;
        }
    }
    // The script's fingers replace the real ones while it has any down, and once more to lift the last;
    // otherwise a player's own touches (a script replayed in a window) go through untouched.
    if (touched || touches_.anyDown() || scriptTouchesShown_) {
        input.setTouches(touches_.touches());
        // While the input still shows a touch from the script, the next call writes the list again
        // even without a new event, so that touch can't linger.
        scriptTouchesShown_ = input.touchCount() > 0;
    }
    return seconds;
}

// Running out of events isn't enough: a script that never lifts its last finger never finishes,
// although nextEventFrame already returns nothing.
bool InputScript::finished() const {
    return next_ >= events_.size() && !touches_.anyDown();
}

std::optional<std::int64_t> InputScript::nextEventFrame() const {
    if (next_ >= events_.size()) {
        return std::nullopt;
    }
    // The list is sorted, so the event at the cursor has the lowest frame of those left.
    return events_[next_].frame;
}

// Gives one line without its line break. Names and text are written as they are, so the caller
// must keep line breaks out of them, or the event would read back as two lines.
std::string InputScript::format(const Event& e) {
    using Kind = Event::Kind;
    std::ostringstream out;
    out << e.frame << ' ';
    switch (e.kind) {
    case Kind::Touch:
        out << "touch " << touchPhaseName(e.phase) << ' ' << JsonWriter::formatFloat(e.position.x) << ' '
            << JsonWriter::formatFloat(e.position.y);
        // Finger 0 is what parseLine assumes when none is given, so it's left out.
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
    case Kind::KeyDown:
    case Kind::KeyUp: {
        // "key:Space" is written "key down Space".
        const std::size_t colon = e.name.find(':');
        // For "pad:a" the colon is at 3, giving "pad", the direction and "a". Only the first colon
        // splits, so a key whose own name is a colon survives. A name without one is written whole
        // in both places.
        out << e.name.substr(0, colon) << (e.kind == Kind::KeyDown ? " down " : " up ")
            << e.name.substr(colon == std::string::npos ? 0 : colon + 1);
        break;
    }
    }
    return out.str();
}

} // namespace radarline
