// `playtest screens` opens every screen, popup, overlay and micro game of the meta-game, the tester's
// console views and the advertisements, and pictures each: the run must end with no error, a picture file
// for every name it reports, and every micro game and view among them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameTypes.h"
#include "playtest/ToolRun.h"
#include "support/TempFolder.h"

namespace playtest {
namespace {

TEST(Screens, EveryScreenIsOpenedAndPictured) {
    const jv::test::TempFolder temp("playtest-screens");
    ASSERT_TRUE(temp.Made());
    const std::string folder = temp.Path().string();
    const ToolRun run = RunTool("screens --shots " + folder);
    const nlohmann::json& result = run.result;
    const int status = run.status;
    ASSERT_TRUE(result.is_object()) << "no result";
    EXPECT_EQ(status, 0) << result.dump();
    EXPECT_TRUE(result.value("errors", nlohmann::json::array({"none given"})).empty()) << result.dump();
    const nlohmann::json shots = result.value("shots", nlohmann::json::array());
    for (const auto& shot : shots) {
        EXPECT_GT(std::filesystem::file_size(shot.get<std::string>()), 0u) << shot;
    }
    // The tester's views and the advertisements, by the names the tour gives their pictures.
    for (const char* view : {"console-logs", "console-commands", "console-events", "console-tester-panel",
                             "ad-interstitial", "ad-rewarded", "ad-banner"}) {
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + view + ".png")) << view;
    }
    for (int type = 0; type < MiniGameSystem::kMicroGameTypeCount; ++type) {
        const std::string name = folder + "/micro-" +
                                 std::string(MiniGameSystem::Name(static_cast<MiniGameSystem::MicroGameTypes>(type))) +
                                 ".png";
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

}  // namespace
}  // namespace playtest
