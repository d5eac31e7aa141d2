/*
 * Checks the remote configuration file that ships with the game against the rules for pacing the
 * levels. The JSON is read once, its comma-separated lists become sets of game labels, and the
 * labels are matched with the items of the built-in level order. Each value is read with a default
 * that fails its check, so a missing scalar setting is caught as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/GameConfig.h"

namespace meta_test {
namespace {

using MiniGameSystem::GameConfig;

// The shipped remote configuration, in the repository's config folder.
nlohmann::json ShippedConfig() {
    const auto path = std::filesystem::path(JV_CONFIG_DIR) / "remote-config.json";
    std::ifstream in(path);
    // With exceptions switched off, a missing or malformed file gives a discarded value, which the
    // is_object check then rejects.
    return nlohmann::json::parse(in, nullptr, false);
}

// A set, so a label listed twice counts once.
std::set<std::string> Labels(const nlohmann::json& config, const char* key) {
    const auto list = GameConfig::CSVToStringArray(config.value(key, std::string()));
    return {list.begin(), list.end()};
}

// Cuts an order item down to its game label: leading digits go, and so does everything from the
// first lowercase letter, so "12Ja" gives "J". Without a lowercase letter the rest of the item is
// kept; an item of digits alone makes substr throw.
std::string LabelOf(const std::string& item) {
    const auto first = item.find_first_not_of("0123456789");
    const auto last = item.find_first_of("abcdefghijklmnopqrstuvwxyz", first);
    return item.substr(first, last - first);
}

TEST(ShippedConfig, KeepsTheOrderAndPacesTheMetaGame) {
    const nlohmann::json config = ShippedConfig();
    ASSERT_TRUE(config.is_object());
    EXPECT_FALSE(config.contains("LevelOrder")) << "the level order stays the built-in one";
    EXPECT_TRUE(config.value("GameDescriptions", false));
    const auto keys = Labels(config, "KeyUsingGames");
    const auto hands = Labels(config, "TutorialHandGames");
    for (const std::string& label : keys) {
        EXPECT_FALSE(hands.contains(label)) << label << ": the key system would hide its tutorial hand";
    }
    const auto& order = GameConfig::BuiltInLevelOrderItems();
    const auto keyLevels = std::count_if(order.begin(), order.end(),
                                         [&keys](const std::string& item) { return keys.contains(LabelOf(item)); });
    // The casts keep the fraction: 4 key levels in 12 give 0.33, where integer division would give
    // 0.
    const double share = static_cast<double>(keyLevels) / static_cast<double>(order.size());
    EXPECT_GT(share, 0.25) << "keys on about one level in three";
    EXPECT_LT(share, 0.42);
    EXPECT_GE(Labels(config, "PrimaryMoneyBubbleGames").size() + Labels(config, "SecondaryMoneyBubbleGames").size(),
              3u);
    EXPECT_GE(config.value("RateUsShowInEachXCall", 0), 10) << "a rare prompt";
    EXPECT_GE(config.value("ShowRateUsAfterLevel", 0), 5);
}

}  // namespace
}  // namespace meta_test
