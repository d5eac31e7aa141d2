// A short, seeded share of `playtest monkey`, two minutes of play in all: random abuse from a new data
// folder, then on to the next level by touch alone. Under the sanitizer preset this runs the sanitized
// tool, and CI runs it there. It must end with no error line, no exception and nothing stuck.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "playtest/ToolRun.h"

namespace playtest {
namespace {

TEST(Monkey, AbuseThenTheNextLevelByTouch) {
    for (const char* seed : {"11", "12"}) {
        const ToolRun run = RunTool(std::string("monkey --seconds 60 --seed ") + seed);
        const nlohmann::json& result = run.result;
        const int status = run.status;
        ASSERT_TRUE(result.is_object()) << "seed " << seed << ": no result";
        EXPECT_EQ(status, 0) << "seed " << seed << ": " << result.dump();
        EXPECT_FALSE(result.value("stuck", true)) << "seed " << seed;
        EXPECT_GT(result.value("touches", 0), 0) << "seed " << seed;
        EXPECT_TRUE(result.value("errors", nlohmann::json::array({"none given"})).empty()) << result.dump();
    }
}

}  // namespace
}  // namespace playtest
