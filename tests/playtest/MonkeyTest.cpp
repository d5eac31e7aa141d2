// A short, seeded share of `playtest monkey`, two minutes of play in all: random abuse from a new data
// folder, then on to the next level by touch alone. Under the sanitizer preset this runs the sanitized
// tool, and CI runs it there. It must end with no error line, no exception and nothing stuck.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

TEST(Monkey, AbuseThenTheNextLevelByTouch) {
    for (const char* seed : {"11", "12"}) {
        const std::string command =
            std::string(JV_PLAYTEST_PATH) + " monkey --seconds 60 --seed " + seed + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string last;
        std::array<char, 1 << 16> line{};
        while (fgets(line.data(), line.size(), pipe)) {
            last = line.data();
        }
        const int status = pclose(pipe);
        const nlohmann::json result = nlohmann::json::parse(last, nullptr, false);
        ASSERT_TRUE(result.is_object()) << "seed " << seed << ": no result";
        EXPECT_EQ(status, 0) << "seed " << seed << ": " << result.dump();
        EXPECT_FALSE(result.value("stuck", true)) << "seed " << seed;
        EXPECT_GT(result.value("touches", 0), 0) << "seed " << seed;
        EXPECT_TRUE(result.value("errors", nlohmann::json::array({"none given"})).empty()) << result.dump();
    }
}

}  // namespace
}  // namespace playtest
