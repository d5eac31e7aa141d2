// Every mini-game in the game's table is won in each of its variants on five seeds, lost where its rules let
// careless play lose it, and never won untouched, by its scripted player through the real level flow. A mini-game
// without a player fails. Each level is played by the playtest tool itself, in a process of its own, as a tester would
// run it.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/GameTable.h"
#include "core/GameTypes.h"
#include "playtest/LevelPlay.h"
#include "playtest/ScriptedPlayer.h"

namespace playtest {
namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5};

struct Row {
    std::string game;
    int variants = 0;
};

std::vector<Row> RegisteredGames() {
    std::vector<Row> rows;
    const MiniGameSystem::GameTemplates table = app::GameTable();
    for (int value = 0; value < MiniGameSystem::kMiniGameTypeCount; ++value) {
        const auto type = static_cast<MiniGameSystem::MiniGameTypes>(value);
        if (table.HasMiniGame(type)) {
            rows.push_back({std::string(MiniGameSystem::Name(type)), table.Variants(type)});
        }
    }
    return rows;
}

// Runs `playtest game ...` and returns its last line of output as JSON (null when there is none).
nlohmann::json PlayInTool(const std::string& game, int variant, std::uint64_t seed, const char* outcome) {
    const std::string command = std::string(JV_PLAYTEST_PATH) + " game " + game + " --outcome " + outcome +
                                " --variant " + std::to_string(variant) + " --seed " + std::to_string(seed) +
                                " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string last;
    std::array<char, 4096> line{};
    while (pipe && fgets(line.data(), line.size(), pipe.get())) {
        last = line.data();
    }
    return nlohmann::json::parse(last, nullptr, false);
}

// A player who never touches the screen wins nothing.
void ExpectNotWonIdle(const std::string& game, int variant) {
    const nlohmann::json result = PlayInTool(game, variant, kSeeds[0], "idle");
    ASSERT_TRUE(result.is_object()) << game << " variant " << variant << ": no result";
    EXPECT_NE(result.value("result", ""), "won") << game << " variant " << variant << " won untouched";
}

void ExpectResult(const std::string& game, int variant, std::uint64_t seed, Goal goal) {
    const char* outcome = goal == Goal::Win ? "win" : goal == Goal::Lose ? "lose" : "idle";
    const nlohmann::json result = PlayInTool(game, variant, seed, outcome);
    ASSERT_TRUE(result.is_object()) << game << " variant " << variant << ": no result";
    EXPECT_EQ(result.value("result", ""), WantedResult(goal)) << game << " variant " << variant << " seed " << seed;
    EXPECT_TRUE(result.value("errors", nlohmann::json::array()).empty()) << result.dump();
}

TEST(EveryGame, EachIsWonInEveryVariantAndLostWhereItCanBe) {
    const auto rows = RegisteredGames();
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        const PlayerEntry* player = FindPlayer(row.game);
        ASSERT_NE(player, nullptr) << row.game << " has no scripted player";
        for (int variant = 0; variant < row.variants; ++variant) {
            for (std::uint64_t seed : kSeeds) {
                ExpectResult(row.game, variant, seed, Goal::Win);
            }
            if (player->canLose) {
                ExpectResult(row.game, variant, kSeeds[0], Goal::Lose);
            }
            ExpectNotWonIdle(row.game, variant);
        }
    }
}

TEST(EveryGame, TheSameSeedGivesTheSameTrace) {
    const auto rows = RegisteredGames();
    ASSERT_FALSE(rows.empty());
    const nlohmann::json first = PlayInTool(rows.front().game, 0, 3, "win");
    const nlohmann::json second = PlayInTool(rows.front().game, 0, 3, "win");
    ASSERT_TRUE(first.is_object() && second.is_object());
    EXPECT_EQ(first.value("result", ""), "won");
    EXPECT_EQ(first.value("trace", "a"), second.value("trace", "b"));
}

}  // namespace
}  // namespace playtest
