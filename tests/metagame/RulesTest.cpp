/*
 * Checks when micro games may open, and what the progression road saves when a level ends. The
 * open rules are asked directly with chosen arguments, or tested by playing a level whose order
 * names a micro game that must not open there. Answers depend on shared state, the GameConfig
 * settings and the saved money, so the order of lines inside a test matters: the same question can
 * be refused before a setter and allowed after it. The last test runs a single micro game under
 * the manipulator and follows the time scale.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "core/GameConfig.h"
#include "metagame/ProgressionRoad.h"

namespace meta_test {
namespace {

using Metagame::ProgressionSystemMicroGame;

class OpenRules : public MetaTest {
protected:
    // The defaults describe a first try with items left to win, so a test names only what differs.
    // A type without a rule also gives false, so a refusal says most where the same type is
    // allowed elsewhere in the test.
    bool CanOpen(MicroGameTypes type, bool restarted = false, bool hasItems = true, int32_t prize = kItemPrice) const {
        const auto* rule = MicroGameConditionWrapper{type}.CanBeOpenedCondition();
        return rule && rule->CheckMicrogameCanBeOpened(kGame, restarted, "J", hasItems, prize);
    }
    // Puts a second question to the same rule object: whether the micro game is kept open while
    // the level is played.
    bool StaysOpen(MicroGameTypes type) const {
        const auto* rule = MicroGameConditionWrapper{type}.CanBeOpenedCondition();
        return rule && rule->CheckMicrogameShouldBeOpenDuringGame(kGame, type, false, "J", true);
    }
};

TEST_F(OpenRules, EachRowOpensWhereItsTestsHold) {
    Start();
    using T = MicroGameTypes;
    EXPECT_TRUE(CanOpen(T::RewardedObjectPopupItemRW));
    EXPECT_FALSE(CanOpen(T::RewardedObjectPopupItemRW, true)) << "not on a restart";
    EXPECT_FALSE(CanOpen(T::MysteryBox, false, false)) << "needs a locked item";
    EXPECT_TRUE(CanOpen(T::Spinner, false, false));
    EXPECT_FALSE(CanOpen(T::Spinner, true));
    EXPECT_FALSE(CanOpen(T::RewardedObjectPopupItemWithMoney)) << "the player cannot pay";
    GameDataManager::OnBonusGameScored(kItemPrice);
    EXPECT_TRUE(CanOpen(T::RewardedObjectPopupCharacterWithMoney)) << "exactly the price is enough";
    EXPECT_FALSE(CanOpen(T::Chestroom));
    // The chest room is refused just before this line and allowed just after it, so the list of
    // key games alone makes the difference.
    GameConfig::SetKeyUsingGames({"J"});
    EXPECT_TRUE(CanOpen(T::Chestroom));
    EXPECT_TRUE(StaysOpen(T::ChestroomKeySystem));
    EXPECT_FALSE(StaysOpen(T::Toolset)) << "two items are not a toolset";
    EXPECT_FALSE(StaysOpen(T::ProgressionSystem)) << "no cycle length";
    GameConfig::SetProgressionCycle(4);
    EXPECT_TRUE(StaysOpen(T::ProgressionSystem));
    EXPECT_FALSE(StaysOpen(T::Spinner));
    // The manager's list has to agree with the single answers above: the two types that passed, in
    // this order, without the toolset and the spinner.
    EXPECT_EQ(micro->GetMicroGamesThatStaysOpenDuringGame(kGame, false, "J", true),
              (std::vector<MicroGameTypes>{T::ChestroomKeySystem, T::ProgressionSystem}));
}

TEST_F(OpenRules, StayingOpenMicroGamesNeverOpenBeforeOrAfterALevel) {
    allowLogWarnings = true;
    // With these two settings both types are allowed to stay open during play, so the refusals
    // below cannot come from missing settings.
    GameConfig::SetKeyUsingGames({"J"});
    GameConfig::SetProgressionCycle(4);
    Start();
    for (MicroGameTypes type : {MicroGameTypes::ChestroomKeySystem, MicroGameTypes::ProgressionSystem}) {
        EXPECT_FALSE(CanOpen(type)) << Name(type) << " would wait for a finish that never comes";
        EXPECT_FALSE(
            micro->CheckMicroGameShouldOpenInsideOfMinigamesActivation(kGame, ToInt(type), false, "J", true, 0));
    }
    // The loop asks about the key system twice, once through its rule and once through the
    // manager, and each refusal logs one line: 1 + 1 = 2.
    EXPECT_EQ(log.CountOf("ChestroomKeySystem stays open during play and is never opened before or after a level"), 2u);
}

TEST_F(OpenRules, ALevelOrderNamingAStayingOpenMicroGameStillPlays) {
    allowLogWarnings = true;
    levelOrder = "\"9Ja\",\"Jb\"";  // the key system in front of the first level
    // Runs a second time so that the level order set above is used; gtest's own call came before
    // the test body.
    SetUp();
    GameConfig::SetKeyUsingGames({"J"});
    Start();
    ASSERT_NE(Running(), nullptr);
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(2.0f);
    EXPECT_EQ(Running(), nullptr) << "the level finished instead of waiting";
}

class RoadTest : public MetaTest {};

// Index 4 is the fifth level of five, so four points are already open and finishing this one
// completes the cycle. The saved badge count becomes 1 and one event is sent.
TEST_F(RoadTest, TheEndPointOfACycleSavesOneMoreBadge) {
    store->SetInt("__FISHLEVELSAVEKEY__", 4);  // level index 4 of a cycle of 5: the end point
    GameConfig::SetProgressionCycle(5);
    Start();
    auto* road = Find<ProgressionSystemMicroGame>();
    ASSERT_NE(road, nullptr) << "the road stays open during play";
    EXPECT_EQ(road->CurrentOpenedPointsCount(), 4);
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(4.0f);
    EXPECT_EQ(store->GetInt("__PROGRESSION_DATA__", -1), 1);
    EXPECT_EQ(sdk.Sent("GD_CollectBadge"), 1);
}

TEST_F(RoadTest, APointInsideTheCycleSavesNoBadge) {
    GameConfig::SetProgressionCycle(5);
    Start();
    ASSERT_NE(Find<ProgressionSystemMicroGame>(), nullptr);
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(3.0f);
    // The fallback of -1 tells an unsaved value from a saved one, so 0 here means that a count of
    // zero really is in the store.
    EXPECT_EQ(store->GetInt("__PROGRESSION_DATA__", -1), 0);
    EXPECT_EQ(sdk.Sent("GD_CollectBadge"), 0);
}

// The index is held at the last picture: with three pictures, 2 and 7 both give "c". An empty list
// gives an empty string.
TEST(RoadBadges, PastTheLastPictureTheLastRepeats) {
    const std::vector<std::string> sprites{"a", "b", "c"};
    EXPECT_EQ(ProgressionSystemMicroGame::BadgeImage(sprites, 0), "a");
    EXPECT_EQ(ProgressionSystemMicroGame::BadgeImage(sprites, 2), "c");
    EXPECT_EQ(ProgressionSystemMicroGame::BadgeImage(sprites, 7), "c");
    EXPECT_EQ(ProgressionSystemMicroGame::BadgeImage({}, 1), "");
}

}  // namespace
}  // namespace meta_test

#include "metagame/MicroGameTemplate.h"

namespace meta_test {
namespace {

TEST_F(MetaTest, ManipulatorRunsOneMicroGameAloneAndItsTimeScaleComesBack) {
    Start();
    jv::Object& holder = scene->CreateObject("Harness");
    // Switched off while the parts are put together, so that the micro game and its manipulator
    // are both in place when the holder is switched on.
    holder.SetActive(false);
    jv::Object& microObject = holder.AddChild("Micro");
    auto& empty = microObject.Add<Metagame::MicroGameTemplate>(
        Metagame::MicroGameButtonSettings{.base = {.is2DGame = true, .timeScale = 0.0f}});
    holder.Add<Metagame::MicroGameManipulator>(
        Metagame::MicroGameManipulatorSettings{.microManagerObject = &microObject, .miniGameManager = Running()});
    holder.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(jv::Time::Scale(), 0.0f) << "the micro game's time scale while it runs";
    // No frame runs between the refusal and the checks, so the time scale and the object's active
    // flag have to change within this call.
    empty.OnNoThanksClicked();
    EXPECT_FLOAT_EQ(jv::Time::Scale(), 1.0f) << "back to what it found";
    EXPECT_FALSE(microObject.ActiveSelf());
}

}  // namespace
}  // namespace meta_test
