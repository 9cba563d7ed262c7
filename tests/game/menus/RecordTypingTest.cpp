#include "GameRun.h"

#include "engine/script/InputRecorder.h"
#include "engine/script/InputScript.h"
#include "engine/ui/UiSystem.h"
#include "game/names/SceneNames.h"

#include <gtest/gtest.h>

namespace radarline {
namespace {

using testing::GameRun;

// A player taps the name field, types a name over three frames with a slip and a backspace, and taps
// NEW GAME: the recording replays to the same campaign.
TEST(RecordTyping, ANameTypedIntoTheFieldReplaysFromTheRecording) {
    GameRun live;
    live.open(scene_names::kMenu);
    const Vec2 field = UiSystem::screenRect(live.object("txtPlayerName"), live.engine.screen()).centre();
    const Vec2 button = UiSystem::screenRect(live.object("btnNewGame"), live.engine.screen()).centre();
    InputRecorder recorder;
    std::int64_t frame = 1;
    // What the backend gives each frame, and the recorder's two calls around it.
    auto play = [&](std::vector<Touch> touches, const std::string& typed = "", int backspaces = 0) {
        live.engine.input().setTouches(std::move(touches));
        live.engine.input().addTypedText(typed);
        for (int i = 0; i < backspaces; ++i) {
            live.engine.input().addBackspace();
        }
        recorder.record(frame, live.engine.input());
        live.step();
        recorder.recordEditing(frame, live.engine.scene(),
                               live.engine.ui().editingField(live.engine.scene()));
        ++frame;
    };
    play({{0, field, {}, TouchPhase::Began}});
    play({{0, field, {}, TouchPhase::Ended}});
    play({}, "Mi");
    play({}, "lx", 1);
    play({}, "ca");
    EXPECT_EQ(live.fieldText("txtPlayerName"), "Milca");
    play({{0, button, {}, TouchPhase::Began}});
    play({{0, button, {}, TouchPhase::Ended}});
    play({});
    play({});
    ASSERT_EQ(live.state().PlayerName, "Milca");
    EXPECT_NE(recorder.text().find("type txtPlayerName Milca\n"), std::string::npos) << recorder.text();

    GameRun replay;
    replay.open(scene_names::kMenu);
    auto script = InputScript::parse(recorder.text());
    ASSERT_TRUE(std::holds_alternative<InputScript>(script)) << std::get<std::string>(script);
    for (std::int64_t f = 1; f < frame; ++f) {
        std::get<InputScript>(script).apply(f, replay.engine.input(), replay.engine.ui());
        replay.step();
    }
    EXPECT_EQ(replay.state().PlayerName, "Milca");
    EXPECT_EQ(replay.scene(), live.scene());
    EXPECT_TRUE(replay.exists("Milca.dat"));
}

} // namespace
} // namespace radarline
