#pragma once

#include "engine/script/InputScript.h"
#include "proof/DailyRecording.h"
#include "proof/RunProof.h"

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
    const RecordedDailyRun run = recordDailyRun(challenge, input);
    EXPECT_TRUE(run.points.has_value());
    if (points != nullptr) {
        *points = run.points.value_or(0);
    }
    return run.recording;
}

} // namespace radarline::test
