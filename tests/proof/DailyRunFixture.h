#pragma once

#include "engine/input/InputScript.h"
#include "proof/DailyReplay.h"
#include "proof/PlayedScript.h"
#include "proof/RecordingHeader.h"
#include "proof/RunProof.h"
#include "proof/ScriptedFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

namespace radarline::test {

// A challenge that the steering script below scores in (38 points): level 12, seed 1.
inline DailyChallenge scoringChallenge() {
    return DailyChallenge{20819, 1, 12, "2027-01-01"};
}

// A minute of rolling the sight about and firing, kept with the tests' data.
inline std::string steeringScript() {
    const char* folder = std::getenv("RADARLINE_TEST_DATA");
    std::ifstream in(std::string(folder != nullptr ? folder : "tests/data") + "/daily/steer.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays `script` as the game plays a challenge with no window and writes the run down as the game
// submits it: the header with the points the run made, then the events as played.
inline std::string recordChallenge(const DailyChallenge& challenge, const std::string& script,
                                   long long* points = nullptr) {
    auto parsed = InputScript::parse(script);
    EXPECT_TRUE(std::holds_alternative<InputScript>(parsed));
    InputScript input = std::get<InputScript>(std::move(parsed));
    DailyReplay replay(challenge, RecordingHeader::kDefaultWidth, RecordingHeader::kDefaultHeight, 100);
    ScriptedFrames frames(replay.engine(), &input, replay.engine().clock().fixedDeltaTime());
    PlayedScript played;
    frames.recordInto(&played);
    frames.run(ProofBudget{}.maxSteps, [&] { return !replay.inBattle(); });
    RecordingHeader header;
    header.version = gameVersion();
    header.day = challenge.day;
    const auto& result = replay.game().daily.result;
    EXPECT_TRUE(result.has_value());
    header.points = result ? result->points : 0;
    if (points != nullptr) {
        *points = header.points;
    }
    return header.format() + played.text();
}

} // namespace radarline::test
