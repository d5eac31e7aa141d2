// The campaign played by the playtest tool itself, from a new data folder, as issue reviewers run it: the
// first thirteen entries of the built-in level order, won, and again losing every third level played.
// Levels whose mini-game is not built are skipped by the game; every other one must end as wanted, with
// the next level saved, and the run must end with no error line and no stuck screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/ToolRun.h"
#include "support/TempFolder.h"

namespace playtest {
namespace {

constexpr int kLevels = 13;

ToolRun PlayCampaignInTool(const std::string& arguments) {
    return RunTool("campaign " + arguments);
}

void ExpectPlayedThrough(const ToolRun& run) {
    ASSERT_TRUE(run.result.is_object()) << "no result";
    EXPECT_EQ(run.status, 0) << run.result.dump();
    EXPECT_FALSE(run.result.value("stuck", true)) << run.result.value("stuckOn", "");
    EXPECT_TRUE(run.result.value("errors", nlohmann::json::array({"none given"})).empty()) << run.result.dump();
    const nlohmann::json& played = run.result["played"];
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kLevels));
    int playedCount = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const nlohmann::json& level = played[i];
        EXPECT_EQ(level.value("index", -1), static_cast<int>(i)) << "a new data folder starts at the first level";
        EXPECT_EQ(level.value("result", ""), level.value("wanted", "?")) << level.dump();
        EXPECT_FALSE(level.contains("fault")) << level.dump();
        if (level.value("result", "") != "skipped") {
            ++playedCount;
            EXPECT_EQ(level.value("savedLevel", -1), static_cast<int>(i) + 1) << level.dump();
        }
    }
    EXPECT_GT(playedCount, 0);
}

TEST(Campaign, TheFirstLevelsAreAllWonByTouch) {
    ExpectPlayedThrough(PlayCampaignInTool("--levels " + std::to_string(kLevels) + " --seed 5"));
}

TEST(Campaign, LosingEveryThirdLevelStillPlaysOn) {
    const ToolRun run = PlayCampaignInTool("--levels " + std::to_string(kLevels) + " --lose-every 3 --seed 6");
    ExpectPlayedThrough(run);
    int lost = 0;
    for (const nlohmann::json& level : run.result.value("played", nlohmann::json::array())) {
        lost += level.value("result", "") == "lost" ? 1 : 0;
    }
    EXPECT_GT(lost, 0) << "no level was lost";
}

// One level of every built mini-game, with a micro game before and after each, over the shipped
// configuration, with the second-chance popup that offers a skip (so a lost attempt is retried).
const std::vector<std::string> kEveryBuiltGame{"1ACa3", "2Sa8",  "4AAa3", "5Ja8", "6Ka3", "1Fa8",  "2Da3",  "4Za8",
                                               "5La3",  "6AFa8", "1AGa3", "2Ga8", "4Ma3", "2AJa3", "6APa8", "1AOa8"};

std::string WriteEveryGameOrderConfig(const std::filesystem::path& folder) {
    std::ifstream shipped(std::string(JV_CONFIG_DIR) + "/remote-config.json");
    nlohmann::json config = nlohmann::json::parse(shipped, nullptr, false);
    std::string order;
    for (const std::string& id : kEveryBuiltGame) {
        order += (order.empty() ? "\"" : ",\"") + id + "\"";
    }
    config["LevelOrder"] = order;
    config["ShowFailScreen"] = true;
    const std::filesystem::path path = folder / "remote-config.json";
    std::ofstream(path) << config.dump();
    return path.string();
}

TEST(Campaign, WithMicroGamesAroundEachLevelNothingPilesUpFromOneLapToTheNext) {
    const int orderLength = static_cast<int>(kEveryBuiltGame.size());
    constexpr int kLaps = 3;
    const jv::test::TempFolder temp("campaign-laps");
    ASSERT_TRUE(temp.Made());
    const std::string folder = temp.Path().string();
    const std::string config = WriteEveryGameOrderConfig(folder);
    const ToolRun run = PlayCampaignInTool("--levels " + std::to_string(orderLength * kLaps) +
                                           " --lose-every 3 --seed 7 --remote-config " + config);
    ASSERT_TRUE(run.result.is_object()) << "no result";
    EXPECT_EQ(run.status, 0) << run.result.dump();
    const nlohmann::json& laps = run.result["laps"];
    ASSERT_EQ(laps.size(), static_cast<std::size_t>(kLaps + 1)) << run.result.dump();
    // The first laps fill caches and pools; from the third on, each must end where the one before ended.
    const nlohmann::json& before = laps[kLaps - 1];
    const nlohmann::json& after = laps[kLaps];
    for (const char* count : {"objects", "components", "tweens", "routines", "subscriptions", "owners"}) {
        EXPECT_LE(after.value(count, -1), before.value(count, -1)) << count << ": " << laps.dump();
    }
    // Each level builds its meshes anew; a lap that built more than the one before would mean meshes
    // kept or built beyond what the levels ask for.
    const nlohmann::json& first = laps[kLaps - 2];
    const int builtBefore = before.value("meshesBuilt", 0) - first.value("meshesBuilt", 0);
    const int builtAfter = after.value("meshesBuilt", 0) - before.value("meshesBuilt", 0);
    EXPECT_LE(builtAfter, builtBefore) << laps.dump();
    constexpr double kHeapSlackMiB = 0.5;  // a lap's figure varies by a few hundred KiB
    EXPECT_LE(after.value("heapInUseMiB", 0.0), before.value("heapInUseMiB", 0.0) + kHeapSlackMiB) << laps.dump();
    constexpr double kRssSlackMiB = 2.0;
    EXPECT_LE(after.value("rssMiB", 0.0), before.value("rssMiB", 0.0) + kRssSlackMiB) << laps.dump();
}

// Every switch on: key and money bubbles drift over every level. A bubble floating where a player presses
// open ground took the press (RollerCoasterEnergy's hold on the first level stood at 0 km/h for good); a
// person presses beside it, and the levels are won.
TEST(Campaign, WithEveryBubbleOnThePlayersPressBesideThemAndWin) {
    constexpr int kOrderLength = 4;
    const jv::test::TempFolder temp("campaign-bubbles");
    ASSERT_TRUE(temp.Made());
    const std::string folder = temp.Path().string();
    std::ifstream everythingOn(std::string(JV_CONFIG_DIR) + "/remote-config-everything-on.json");
    nlohmann::json config = nlohmann::json::parse(everythingOn, nullptr, false);
    ASSERT_TRUE(config.is_object());
    config["LevelOrder"] = R"("1ACa3","6Ja8","5Ka3","1Za8")";
    const std::filesystem::path path = std::filesystem::path(folder) / "remote-config.json";
    std::ofstream(path) << config.dump();
    const ToolRun run =
        PlayCampaignInTool("--levels " + std::to_string(kOrderLength) + " --seed 7 --remote-config " + path.string());
    ASSERT_TRUE(run.result.is_object()) << "no result";
    EXPECT_EQ(run.status, 0) << run.result.dump();
    EXPECT_FALSE(run.result.value("stuck", true)) << run.result.value("stuckOn", "");
    for (const nlohmann::json& level : run.result.value("played", nlohmann::json::array())) {
        EXPECT_EQ(level.value("result", ""), "won") << level.dump();
    }
}

}  // namespace
}  // namespace playtest
