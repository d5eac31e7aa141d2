/*
 * Checks the static GameConfig together with the level ids, the order grammar and the remote
 * settings that feed it. Text comes in either straight through the parsers or through
 * RCClientSetup::ApplySettings with a faked remote, and the results are read back through the
 * static getters. As that configuration outlives a single test, the fixture puts the defaults back
 * around each of its tests. The rule tested most is that unusable input leaves the values in force
 * as they were.
 */
#include "core/GameConfig.h"

#include <gtest/gtest.h>

#include "core/LevelIDs.h"
#include "core/LogCapture.h"
#include "core/RCClientSetup.h"

using namespace MiniGameSystem;

namespace {

// BadOrderLogsAndKeepsTheOrderInForce compares the whole error list with this text, so it has to
// equal the logged message to the letter.
constexpr const char* kMismatch = "Remote LevelIDs are mismatched! Please Try Updating The Application";

// GameConfig keeps its values in static state. Restoring before each test guards against whatever
// ran earlier in the process, and restoring afterwards keeps a test's order or game lists from
// reaching other suites.
class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override { GameConfig::RestoreDefaults(); }
    void TearDown() override { GameConfig::RestoreDefaults(); }
};

// A remote with fixed string values; every other key is absent.
RemoteValues FakeRemote(std::map<std::string, std::string> strings, std::map<std::string, int32_t> ints = {},
                        std::map<std::string, bool> bools = {}) {
    // The lambdas capture the maps by value, so the returned RemoteValues stays usable after the
    // arguments are gone. A missing string key reads as an empty string, while a missing number or
    // switch gives back the caller's fallback, which is how a test leaves a setting alone.
    return RemoteValues{
        .getString =
            [strings](std::string_view key) {
                const auto found = strings.find(std::string(key));
                return found == strings.end() ? std::string() : found->second;
            },
        .getInt =
            [ints](std::string_view key, int32_t fallback) {
                const auto found = ints.find(std::string(key));
                return found == ints.end() ? fallback : found->second;
            },
        .getBool =
            [bools](std::string_view key, bool fallback) {
                const auto found = bools.find(std::string(key));
                return found == bools.end() ? fallback : found->second;
            },
    };
}

}  // namespace

// An id's value is the label's position times 100 plus the position of the small letter counted
// from 0. Labels run A to Z and then AA onwards: B is 2, so Ba is 200; AA is 27, so AAa is 2700;
// AQ is 43 and z adds 25, so AQz is 4325.
TEST(LevelIDsTest, ValuesNamesAndLabelsFollowTheTable) {
    EXPECT_EQ(static_cast<int>(LevelId("Aa")), 100);
    EXPECT_EQ(static_cast<int>(LevelId("Az")), 125);
    EXPECT_EQ(static_cast<int>(LevelId("Ba")), 200);
    EXPECT_EQ(static_cast<int>(LevelId("Eb")), 501);
    EXPECT_EQ(static_cast<int>(LevelId("AAa")), 2700);
    EXPECT_EQ(static_cast<int>(LevelId("APa")), 4200);
    EXPECT_EQ(static_cast<int>(LevelId("AQz")), 4325);

    const auto all = AllLevelIds();
    // 43 labels, A to AQ, with 26 letters each make 1118 ids.
    ASSERT_EQ(all.size(), 1118u);
    for (LevelIDs id : all) {
        // Every id must survive the round trip through its name, so two ids can't share one name.
        ASSERT_EQ(ParseLevelId(Name(id)), id) << Name(id);
    }
    // The three values sit just outside the valid ranges: 99 is below Aa, 126 is one past Az in
    // the gap before Ba at 200, and 4400 would belong to a 44th label.
    EXPECT_FALSE(IsLevelId(99));
    EXPECT_FALSE(IsLevelId(126));
    EXPECT_FALSE(IsLevelId(4400));

    EXPECT_EQ(GameLabelOf(LevelId("ACa")), "AC");
    EXPECT_EQ(GameLabelOf(LevelId("AQz")), "AQ");
    EXPECT_EQ(GameLabelOf(LevelId("Ba")), "B");
    // Label indexes and MiniGameTypes have to agree, since code moves from one to the other by
    // number.
    EXPECT_EQ(GameLabelIndex("AO"), ToInt(MiniGameTypes::BalloonPump));
    EXPECT_EQ(GameLabelIndex("M"), ToInt(MiniGameTypes::WhacAMole));
}

// An item is an optional front number, a level id and an optional end number, and -1 stands for a
// number that isn't there. A written 0 is kept as 0, so "0Ba" and "Ba" differ.
TEST(LevelOrderItemTest, GrammarTable) {
    struct Case {
        const char* item;
        std::optional<LevelOrderItem> expected;
    };
    // Leading zeros are dropped, so "007Ba012" gives 7 and 12. A number too large for int32_t
    // counts as absent without spoiling the item: "99999999999Ba1" gives -1 and 1. Text after the
    // end number is ignored, as in "3Aa2Bb", but a letter straight after the id, as in "Acb", or a
    // space on either side refuses the item.
    const Case cases[] = {
        {"ACa", LevelOrderItem{LevelId("ACa"), -1, -1}},
        {"Zz9", LevelOrderItem{LevelId("Zz"), -1, 9}},
        {"3Aa2x", LevelOrderItem{LevelId("Aa"), 3, 2}},
        {"3Aa2Bb", LevelOrderItem{LevelId("Aa"), 3, 2}},
        {"10Ba", LevelOrderItem{LevelId("Ba"), 10, -1}},
        {"0Ba", LevelOrderItem{LevelId("Ba"), 0, -1}},
        {"007Ba012", LevelOrderItem{LevelId("Ba"), 7, 12}},
        {"99999999999Ba1", LevelOrderItem{LevelId("Ba"), -1, 1}},
        {"Ba99999999999", LevelOrderItem{LevelId("Ba"), -1, -1}},
        {"", std::nullopt},
        {"12", std::nullopt},
        {"Acb", std::nullopt},
        {"aca", std::nullopt},
        {"ARa", std::nullopt},
        {" Ba", std::nullopt},
        {"Ba ", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseLevelOrderItem(c.item);
        // Must be an ASSERT: once both sides agree on having a value, reading c.expected inside
        // the branch below is valid.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.item;
        if (parsed) {
            EXPECT_EQ(parsed->id, c.expected->id) << c.item;
            EXPECT_EQ(parsed->frontMicroGame, c.expected->frontMicroGame) << c.item;
            EXPECT_EQ(parsed->endMicroGame, c.expected->endMicroGame) << c.item;
        }
    }
}

// A comma separates pieces only when it stands between two quotes, so the bare A,B stays one
// piece. Quotes left at the outer ends are stripped however many there are, which is why the input
// may lack its outer quotes or have too many. Spaces and empty pieces are kept.
TEST(CsvTest, SplitsQuotedListsKeepingEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(GameConfig::CSVToStringArray("\"ACa\",\"Sa\""), (V{"ACa", "Sa"}));
    EXPECT_EQ(GameConfig::CSVToStringArray("ACa\",\"Sa"), (V{"ACa", "Sa"}));
    EXPECT_EQ(GameConfig::CSVToStringArray("\"\"\"A\",\"\",\" B\"\""), (V{"A", "", " B"}));
    EXPECT_EQ(GameConfig::CSVToStringArray("A,B"), (V{"A,B"}));
    EXPECT_EQ(GameConfig::CSVToStringArray("\"\""), (V{""}));
}

// The three lists run in parallel, one entry per level: index 2 holds Ja with front number 6 and
// end number -1, index 1 holds Zz with -1 and 9.
TEST_F(GameConfigTest, GoodOrderReplacesAllThreeLists) {
    GameConfig::LevelOrderParser("\"ACa\",\"Zz9\",\"6Ja\"");
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelId("ACa"), LevelId("Zz"), LevelId("Ja")}));
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), (std::vector<int32_t>{-1, -1, 6}));
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), (std::vector<int32_t>{-1, 9, -1}));
}

TEST_F(GameConfigTest, BadOrderLogsAndKeepsTheOrderInForce) {
    GameConfig::LevelOrderParser("\"Ba\"");
    // A single bad item rejects the whole order, even after a good one: "ACa","12" must not leave
    // ACa behind. Each text logs the message once, however its items are mixed.
    for (const char* bad : {"\"ACa\",\"12\"", "\"Acb\"", "\"aca\",\"Ba\"", "\"Ba\",\"\""}) {
        LogCapture log;
        GameConfig::LevelOrderParser(bad);
        EXPECT_EQ(log.errors, std::vector<std::string>{kMismatch}) << bad;
        EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelId("Ba")}) << bad;
        EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int32_t>{-1}) << bad;
    }
    LogCapture log;
    // An empty text counts as no order given: nothing is logged and the one-level order from above
    // stays.
    GameConfig::LevelOrderParser("");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(GameConfig::LevelOrder().size(), 1u);
}

TEST_F(GameConfigTest, BuiltInOrderIsInstalledOnlyWhenNoOrderIsSet) {
    GameConfig::LevelOrderParse();
    const auto order = GameConfig::LevelOrder();
    ASSERT_EQ(order.size(), 83u);
    EXPECT_EQ(order.front(), LevelId("ACa"));
    EXPECT_EQ(order[3], LevelId("Ja"));
    EXPECT_EQ(GameConfig::FrontMicroGameOrder()[3], 6);
    EXPECT_EQ(GameConfig::FrontMicroGameOrder()[16], 3);
    EXPECT_EQ(order[41 + 12], LevelId("Ba"));
    for (int32_t end : GameConfig::EndMicroGameOrder()) {
        EXPECT_EQ(end, -1);
    }
    // One flag per game type. Repeated games set the same flag again, so a count equal to
    // kMiniGameTypeCount means that each game occurs at least once among the 83 levels.
    std::vector<bool> seen(kMiniGameTypeCount, false);
    for (LevelIDs id : order) {
        seen[static_cast<size_t>(LabelIndexOf(id))] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kMiniGameTypeCount);

    // Second half of the rule: with a one-level order already set, LevelOrderParse must leave it
    // at 1 entry instead of installing the 83 built-in ones.
    GameConfig::RestoreDefaults();
    GameConfig::LevelOrderParser("\"Ba\"");
    GameConfig::LevelOrderParse();
    EXPECT_EQ(GameConfig::LevelOrder().size(), 1u);
}

TEST_F(GameConfigTest, ListGettersReturnCopiesAndLabelQueriesAreExact) {
    GameConfig::SetKeyUsingGames({"AO", "M"});
    auto copy = GameConfig::GamesHavingKeyBubble();
    // Emptying the returned list must not touch the configuration, which still reports two games
    // below.
    copy.clear();
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble().size(), 2u);
    EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AO"));
    EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("ao"));
    // "A" is the start of the listed "AO" but not a whole label, so it doesn't match.
    EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
    EXPECT_EQ(GameConfig::GetMiniGameDescription("E"), "Operate The TeaCups");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("A"), "");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AO"), "Pump The Balloons!");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AQ"), "");
}

TEST_F(GameConfigTest, RemoteSettingsApplyOnlyUsableValues) {
    // Set beforehand so that the empty remote text for the same list can be seen to leave "K" in
    // place.
    GameConfig::SetPrimaryMoneyBubbleGames({"K"});
    RCClientSetup::ApplySettings(FakeRemote({{"SecondaryMoneyBubbleGames", "\"AO\",\"M\""},
                                             {"PrimaryMoneyBubbleGames", ""},
                                             {"LevelOrder", "\"ACa\",\"Zz9\""}},
                                            {{"RateUsShowInEachXCall", -5}, {"ShowRateUsAfterLevel", 0}},
                                            {{"ShowFailScreen", true}}));
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(), std::vector<std::string>{"K"});
    EXPECT_EQ(GameConfig::GamesHavingSecondaryMoneyBubble(), (std::vector<std::string>{"AO", "M"}));
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 0);
    EXPECT_TRUE(GameConfig::UseSkipFailScreen());
    EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
    EXPECT_FALSE(GameConfig::IsDescriptionsActive());
    EXPECT_EQ(GameConfig::LevelOrder().size(), 2u);
}

// An item reads game|key_value:key_value. An unknown game such as Nothing is dropped and logged. A
// pair without an underscore stops its item there, but pairs read before it stay: BalloonPump
// keeps x = 1 and never gets y = 2. The log quotes the whole item, not just the bad pair.
TEST_F(GameConfigTest, BadMiniGameConfigItemLogsAndChangesNothingElse) {
    GameConfig::LevelOrderParser("\"Ba\"");
    LogCapture log;
    RCClientSetup::ApplySettings(FakeRemote(
        {{"MGConfigs", "\"TeaCupOperator|speed_3:time_10\",\"Nothing|a_b\",\"BalloonPump|x_1:broken:y_2\""}}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Remote Config Parse Error in \"Nothing|a_b\"",
                                                    "Remote Config Parse Error in \"BalloonPump|x_1:broken:y_2\""}));
    const auto teaCup = GameConfig::GetMiniGameConfig(MiniGameTypes::TeaCupOperator);
    // Stops the test before the result is dereferenced on the next line.
    ASSERT_TRUE(teaCup);
    EXPECT_EQ(*teaCup, (GameConfig::MiniGameSettings{{"speed", "3"}, {"time", "10"}}));
    EXPECT_EQ(*GameConfig::GetMiniGameConfig(MiniGameTypes::BalloonPump), (GameConfig::MiniGameSettings{{"x", "1"}}));
    EXPECT_FALSE(GameConfig::GetMiniGameConfig(MiniGameTypes::WhacAMole));
    // The remote had no LevelOrder key, and errors in MGConfigs must not disturb the order set at
    // the start.
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelId("Ba")});
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
}
