#include "app/CampaignCommands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace radarline {
namespace {

// A stream whose every write fails, as standard output does on a full disk or a closed descriptor.
class BrokenOutput : public std::ostream {
public:
    BrokenOutput() : std::ostream(nullptr) {}
};

// The JSON is what these commands are for: output that never got out is a failure, never a 0.
TEST(CampaignCommands, OutputThatCannotBeWrittenIsExitStatusOne) {
    const std::string_view difficulty[] = {"1", "76"};
    BrokenOutput out;
    std::ostringstream err;
    EXPECT_EQ(runDifficultyCommand(difficulty, out, err), 1);
    EXPECT_EQ(err.str(), "radarline difficulty: standard output could not be written\n");

    std::ostringstream fine;
    err.str("");
    EXPECT_EQ(runDifficultyCommand(difficulty, fine, err), 0);
    EXPECT_TRUE(err.str().empty());
    EXPECT_EQ(fine.str().rfind("{\"levels\":[{\"Level\":1,", 0), 0u);
}

} // namespace
} // namespace radarline
