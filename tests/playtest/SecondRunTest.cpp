// The game started again in the same process, after the first run has ended: nothing of the first run (bus
// listeners, routines, services, managers) reaches the second, which plays as the first did.

#include <gtest/gtest.h>

#include <string>

#include "playtest/ErrorCollector.h"
#include "playtest/LevelPlay.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

TEST(SecondRun, TwoGamesInOneProcessPlayAlikeAndCleanly) {
    const CommonOptions options;
    ErrorCollector errors;
    errors.ExcuseHealthyRunLines();
    const LevelResult first = PlayLevel(options, "BalloonPump", 0, Goal::Win);
    const LevelResult second = PlayLevel(options, "BalloonPump", 0, Goal::Win);
    const LevelResult other = PlayLevel(options, "HeightPass", 0, Goal::Win);
    for (const LevelResult* run : {&first, &second, &other}) {
        EXPECT_EQ(run->error, "");
        EXPECT_EQ(run->result, "won");
    }
    EXPECT_EQ(second.trace, first.trace) << "the same seed and touches give the same run";
    EXPECT_EQ(second.touches, first.touches);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
}

}  // namespace
}  // namespace playtest
