/*
 * Checks a line-based text format for timed input on its whole way: parsed into events, applied
 * frame by frame to an Input and a UiSystem, written out again, recorded from live input and
 * loaded from disk. Parsing and loading return either a script or an error text, so tests look at
 * which of the two they hold before using it. Frames count from 1, and a script is applied with
 * rising frame numbers, since fingers and axes carry their state from one frame to the next. Where
 * real touches take part, they are set before the script is applied, so that it can override them.
 */
#include "engine/script/InputRecorder.h"
#include "engine/script/InputScript.h"
#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <tuple>

namespace radarline {
namespace {

using testing::TempFolder;

// For tests whose text must be valid. A parse error is reported as a failure and an empty script
// is returned, so the test carries on instead of ending in the exception std::get would throw.
InputScript parsed(std::string_view text) {
    auto result = InputScript::parse(text);
    if (auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<InputScript>(std::move(result));
}

TEST(InputScriptTest, FingerRestsBetweenEventsAndLeavesAfterItsEnd) {
    // Frames 1, 4 and 6 have no line. They should show no touch, a resting finger and no touch
    // again, as the finger leaves only after the frame that ended it.
    InputScript script =
        parsed("# drag\n2 touch began 1500 400\n3 touch moved 1520 410\n5 touch ended 1530 410\n");
    Input input;
    UiSystem ui;
    std::vector<TouchPhase> phases;
    std::vector<Vec2> deltas;
    for (int frame = 1; frame <= 6; ++frame) {
        script.apply(frame, input, ui);
        if (input.touchCount() == 0) {
            phases.push_back(TouchPhase::Canceled); // stands for "no touch" here
            deltas.push_back({});
        } else {
            phases.push_back(input.touches()[0].phase);
            deltas.push_back(input.touches()[0].deltaPosition);
        }
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Began, TouchPhase::Moved,
                                       TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Canceled}));
    // Index i holds frame i + 1. Frame 3 moves from (1500, 400) to (1520, 410), a delta of (20,
    // 10); frame 4 rests; frame 5 goes on to 1530, a delta of (10, 0).
    EXPECT_EQ(deltas[2], (Vec2{20, 10}));
    EXPECT_EQ(deltas[3], (Vec2{0, 0}));
    EXPECT_EQ(deltas[4], (Vec2{10, 0}));
    // Needs both the last event applied and no finger left down.
    EXPECT_TRUE(script.finished());
}

TEST(InputScriptTest, AxesHoldTheirValueAndNamedActionsReachTheUiQueue) {
    InputScript script = parsed("1 axis Horizontal -1\n3 axis Horizontal 0.5\n3 click btnFire\n"
                                "4 type txtPlayerName Ana Marija\n");
    Input input;
    UiSystem ui;
    script.apply(1, input, ui);
    EXPECT_EQ(input.axis("Horizontal"), -1);
    script.apply(2, input, ui);
    // Frame 2 has no line, so the axis keeps the -1 of frame 1 until frame 3 replaces it.
    EXPECT_EQ(input.axis("Horizontal"), -1);
    script.apply(3, input, ui);
    EXPECT_EQ(input.axis("Horizontal"), 0.5f);
    script.apply(4, input, ui);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.event(script.eventCount() - 1).text, "Ana Marija")
        << "typed text keeps its inner spaces";
}

TEST(InputScriptTest, EventsRoundTripThroughTheirWrittenForm) {
    // Comes back unchanged only because it is already in the form format() writes: finger 0 is
    // left out while finger 1 is named, and numbers carry just enough digits to read back as the
    // same float. Comment lines are no events and would be lost.
    const std::string text = "2 touch began 1500.5 400 1\n3 press btnFire\n4 slider sldMusic 0.25\n"
                             "5 type txtName Ana B\n6 axis Vertical -1\n7 frame 0.016666668\n"
                             "8 touch began 1697.3334 295.96155\n9 back\n10 focus lost\n11 focus gained\n";
    InputScript script = parsed(text);
    std::string written;
    for (std::size_t i = 0; i < script.eventCount(); ++i) {
        // format() returns the line without its end, so the line break is added here.
        written += InputScript::format(script.event(i)) + "\n";
    }
    EXPECT_EQ(written, text);
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirLineNumber) {
    // Each pair is a script and the start of the error it must give; an empty message means the
    // script is accepted. Faults within one line are reported by line number, while fingers
    // lifted, moved or put down out of turn are reported by frame, as they only show once the
    // events are put in order. Control bytes are spelled out as \x1b, so an error message printed
    // to a terminal cannot drive it.
    const std::pair<const char*, const char*> cases[] = {
        {"0 press btnFire", "line 1: the frame"},
        {"# ok\nx press btnFire", "line 2: the frame"},
        {"3 jump", "line 1: unknown event 'jump'"},
        {"3 touch pressed 1 2", "line 1: unknown touch phase"},
        {"3 touch began 1", "line 1: expected 'touch"},
        {"3 touch began 1 2 -1", "line 1: finger"},
        {"3 axis Horizontal fast", "line 1: expected 'axis"},
        {"3 axis Horizontal nan", "line 1: expected 'axis"},
        {"3 press", "line 1: expected 'press"},
        {"3 type", "line 1: expected 'type"},
        {"3 axis Horizontal 1.5", "line 1: an axis runs from -1 to 1"},
        {"3 frame 0", "line 1: expected 'frame <seconds>'"},
        {"3 frame 2", "line 1: expected 'frame <seconds>'"},
        {"3 touch moved 10 10", "frame 3: finger 0 is moved but was never put down"},
        {"1 touch began 1 1\n2 touch ended 1 1\n3 touch ended 1 1",
         "frame 3: finger 0 is ended but was never"},
        {"1 touch began 1 1 2\n2 touch began 5 5 2", "frame 2: finger 2 goes down while it is already down"},
        {"4 touch ended 1 1\n2 touch began 1 1", ""},
        {"3 back now", "line 1: expected 'back'"},
        {"3 focus", "line 1: expected 'focus lost'"},
        {"3 focus found", "line 1: expected 'focus lost' or 'focus gained'"},
        {"3 jump\x1b[2J", "line 1: unknown event 'jump\\x1b[2J'"},
        {"\x1b]0;x 1 press btnFire", "line 1: the frame must be a whole number from 1, not '\\x1b]0;x'"},
    };
    for (const auto& [text, message] : cases) {
        auto result = InputScript::parse(text);
        if (*message == 0) {
            // Lines may come in any order; fingers are judged frame by frame.
            EXPECT_TRUE(std::holds_alternative<InputScript>(result)) << text;
            // An accepted script holds no error text, and asking for one below would throw.
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix and leaves the rest of the message free to change.
        EXPECT_EQ(std::get<std::string>(result).rfind(message, 0), 0u) << std::get<std::string>(result);
    }
}

TEST(InputScriptTest, TouchesMustLieOnTheScreen) {
    const Screen screen{1280, 720};
    // Both corners count as inside, (1280, 720) included, and a script without touches fits any
    // screen.
    for (const char* text : {"1 touch began 0 0\n2 touch ended 1280 720", "1 press btnFire"}) {
        EXPECT_FALSE(parsed(text).checkFits(screen).has_value()) << text;
    }
    for (const char* text : {"1 touch began -1 10", "1 touch began 10 721", "1 touch began 1281 10\n",
                             "1 touch began 1e30 10"}) {
        // Parsing accepts these positions, since it knows no screen size; only checkFits() can
        // refuse them. One pixel beyond an edge, such as 721 of 720, is already too far.
        const auto error = parsed(text).checkFits(screen);
        ASSERT_TRUE(error.has_value()) << text;
        EXPECT_NE(error->find("outside the 1280x720 screen"), std::string::npos) << *error;
    }
}

TEST(InputScriptTest, BackAndFocusChangesLastTheirFrameOnly) {
    InputScript script = parsed("2 back\n3 focus lost\n4 focus gained\n");
    Input input;
    UiSystem ui;
    std::vector<std::tuple<bool, bool, bool>> seen;
    for (int frame = 1; frame <= 5; ++frame) {
        script.apply(frame, input, ui);
        // The flags are read before endFrame() closes the frame, as a game would see them. Frame 5
        // has no event and shows that nothing lingers.
        seen.emplace_back(input.backPressed(), input.focusLost(), input.focusGained());
        input.endFrame();
    }
    EXPECT_EQ(seen, (std::vector<std::tuple<bool, bool, bool>>{{false, false, false},
                                                               {true, false, false},
                                                               {false, true, false},
                                                               {false, false, true},
                                                               {false, false, false}}));
}

TEST(InputScriptTest, NextEventFrameIsTheFirstNotAppliedWhateverFingersAreDown) {
    // The second frame number is far beyond 32 bits but still fits a signed 64-bit integer, whose
    // limit is about 9.22 × 10^18. Applying it straight after frame 3 also means the gap has to be
    // crossed in one step, not counted through.
    InputScript script = parsed("3 touch began 1 1\n9000000000000000000 back\n");
    Input input;
    UiSystem ui;
    EXPECT_EQ(script.nextEventFrame(), 3);
    script.apply(3, input, ui);
    EXPECT_EQ(script.nextEventFrame(), 9000000000000000000);
    script.apply(9000000000000000000, input, ui);
    // No value means no event is left to apply. That is a weaker statement than finished(), which
    // also waits for the fingers.
    EXPECT_EQ(script.nextEventFrame(), std::nullopt);
    EXPECT_FALSE(script.finished()) << "the finger is still down";
}

TEST(InputScriptTest, MissingFileIsAClearError) {
    auto result = InputScript::load("/nonexistent/script.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_NE(std::get<std::string>(result).find("/nonexistent/script.txt"), std::string::npos);
}

// Turns both outcomes into one string, with "(loaded)" for success, so that a test can compare the
// result and print it in the same way.
std::string loadError(const std::filesystem::path& file) {
    auto result = InputScript::load(file);
    return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "(loaded)";
}

// A folder is no script, and an endless or huge file must not fill the memory.
TEST(InputScriptTest, RefusesFoldersAndScriptsPastTheSizeLimit) {
    TempFolder folder;
    EXPECT_NE(loadError(folder.path()).find("it is a folder"), std::string::npos) << loadError(folder.path());
    // This device never reports an end and has no useful size, so the limit has to be enforced
    // while reading.
    EXPECT_NE(loadError("/dev/zero").find("is longer than 16 MiB"), std::string::npos)
        << loadError("/dev/zero");

    const std::string line = "# a comment line of a long recording\n";
    std::string text;
    // Fills up with whole lines as long as one more still fits, which leaves a gap shorter than a
    // line.
    while (text.size() + line.size() <= InputScript::kMaxBytes) {
        text += line;
    }
    // Closes the gap to exactly the limit. The padding starts on a fresh line with '#', so it is a
    // comment too and the text remains a valid script without events.
    text.append(InputScript::kMaxBytes - text.size(), '#');
    testing::writeBytes(folder / "longest.txt", {text.begin(), text.end()});
    EXPECT_EQ(loadError(folder / "longest.txt"), "(loaded)");
    // A single byte more crosses the limit, which makes the longest accepted size exactly
    // kMaxBytes.
    text += "\n";
    testing::writeBytes(folder / "too-long.txt", {text.begin(), text.end()});
    EXPECT_NE(loadError(folder / "too-long.txt").find("is longer than 16 MiB"), std::string::npos);
}

// `--input <(generate)` hands the game a pipe.
TEST(InputScriptTest, LoadsFromAPipe) {
    if (!testing::kDesktopFileSystem) {
        GTEST_SKIP() << "no FIFOs or threads in the browser build";
    }
    TempFolder folder;
    const auto fifo = folder / "script";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing waits until someone opens it for reading, so writing on this
    // thread before the load would hang.
    std::thread writer([&] {
        testing::writeBytes(fifo, {'4', ' ', 'p', 'r', 'e', 's', 's', ' ', 'b', '\n'});
    });
    auto result = InputScript::load(fifo);
    // Joined before the first assertion: a failing ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the whole program.
    writer.join();
    // The error text is fetched only when the assertion fails, and then the result does hold a
    // string.
    ASSERT_TRUE(std::holds_alternative<InputScript>(result)) << std::get<std::string>(result);
    ASSERT_EQ(std::get<InputScript>(result).eventCount(), 1u);
    EXPECT_EQ(std::get<InputScript>(result).event(0).frame, 4);
}

} // namespace
} // namespace radarline

namespace radarline {
namespace {

TEST(InputRecorderTest, RecordingReplaysToTheSameTouchesAndAxes) {
    // What a player did over four frames, as the backend wrote it.
    std::vector<std::vector<Touch>> frames = {
        {{0, {1500, 400}, {}, TouchPhase::Began}},
        {{0, {1520, 410}, {20, 10}, TouchPhase::Moved}},
        {{0, {1520, 410}, {}, TouchPhase::Stationary}},
        {{0, {1530, 410}, {10, 0}, TouchPhase::Ended}},
    };
    // Held at -1 over frames 2 and 3 and released in frame 4, so the replay must reproduce both
    // the held value and the return to 0.
    std::vector<float> horizontal = {0, -1, -1, 0};
    InputRecorder recorder;
    Input live;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        live.setTouches(frames[i]);
        live.setAxis("Horizontal", horizontal[i]);
        // Frames are recorded from 1, because the parser refuses frame 0.
        recorder.record(static_cast<std::int64_t>(i + 1), live);
    }

    // Going through the parser also proves that what the recorder writes is a valid script,
    // including the order in which the finger goes down and up.
    InputScript script = parsed(recorder.text());
    Input replayed;
    UiSystem ui;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        script.apply(static_cast<std::int64_t>(i + 1), replayed, ui);
        // An assertion rather than an expectation, as the checks below index the first touch.
        ASSERT_EQ(replayed.touchCount(), 1) << "frame " << i + 1;
        EXPECT_EQ(replayed.touches()[0].phase, frames[i][0].phase) << "frame " << i + 1;
        EXPECT_EQ(replayed.touches()[0].position, frames[i][0].position) << "frame " << i + 1;
        EXPECT_EQ(replayed.axis("Horizontal"), horizontal[i]) << "frame " << i + 1;
    }
}

} // namespace
} // namespace radarline

namespace radarline {
namespace {

TEST(InputScriptTest, RealTouchesPassWhileTheScriptHasNoFingerDown) {
    InputScript script = parsed("3 touch began 100 100\n4 touch ended 100 100\n");
    Input input;
    UiSystem ui;
    const std::vector<Touch> real = {{0, {900, 500}, {}, TouchPhase::Stationary}};
    // Sets the real touch first, as the script can only override what is already there. Any count
    // other than one gives (-1, -1), so a real finger showing up beside the scripted one would
    // fail as well.
    auto frameWithRealTouch = [&](std::int64_t frame) {
        input.setTouches(real);
        script.apply(frame, input, ui);
        return input.touchCount() == 1 ? input.touches()[0].position : Vec2{-1, -1};
    };
    EXPECT_EQ(frameWithRealTouch(1), (Vec2{900, 500}));
    EXPECT_EQ(frameWithRealTouch(3), (Vec2{100, 100})) << "the script's finger replaces the real one";
    EXPECT_EQ(frameWithRealTouch(4), (Vec2{100, 100}));
    // The frame after the script lifts its finger it shows no touch once, then lets the real ones by.
    input.setTouches(real);
    // Both touches are finger 0. The one empty frame between them keeps the real finger at (900,
    // 500) from looking like the scripted one jumping there from (100, 100).
    script.apply(5, input, ui);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(frameWithRealTouch(6), (Vec2{900, 500}));
}

} // namespace
} // namespace radarline
