/*
 * Drives the whole level flow, from the remote-config signal to the level-end popup, through one
 * shared fixture. A test first calls Build to choose the level order and which assets exist, then
 * Start, and then plays the part of the games itself: CloseMicro ends a micro game and
 * FinishMiniGame ends the mini-game. Time passes only when a test asks for it through Frames or
 * Seconds, so each wait has to cover the delay before it. Results are read from the recorded
 * trace, the captured log and the saved game data.
 */
#include "core/LevelFlowFixture.h"

namespace flow {
namespace {

// One level with a 3D front micro game (Spinner) and a 2D end micro game (item offer), won.
TEST_F(LevelFlowTest, OneLevelRunsThroughEveryStepInOrder) {
    // In an order item the leading digit picks the front micro game and the trailing digit the end
    // one: "3Aa6" opens micro game 3, the Spinner, plays mini-game level Aa, then opens micro game
    // 6. "Ab" has neither.
    Build({.levelOrder = "\"3Aa6\",\"Ab\""});
    Start();
    ASSERT_NE(Running(), nullptr);
    ASSERT_NE(OpenMicro(), nullptr);
    EXPECT_EQ(OpenMicro()->MicroGameType(), MicroGameTypes::Spinner);
    CloseMicro();  // the front micro game ends; the mini-game activates
    Running()->FinishMiniGame(true, 0.1f);
    // Longer than the 0.1 second finish delay passed above, so the end micro game is open when it
    // gets closed.
    Seconds(0.2f);
    CloseMicro();   // the end micro game, over the finished mini-game
    Seconds(0.6f);  // the snapshot

    const Trace expected{
        "micro Spinner:before",
        "micro Spinner:started",
        "micro Spinner:closing",
        "sdk:LevelEnd",
        "mini:before 0",
        "sdk:Camera",
        "mini:after",
        "sdk:LevelStart",
        "level:started",  // the test's listener subscribed before the runner's second start report
        "sdk:LevelStart",
        "sdk:LevelEnd",
        "mini:beforeDeactivate",
        "sdk:NoCamera",
        "micro RewardedObjectPopupItemRW:before",
        "micro RewardedObjectPopupItemRW:started",
        "micro RewardedObjectPopupItemRW:closing",
        "sdk:LevelEnd",
        "mini:afterDeactivate",
        "sdk:LevelEnd",
        "level:won",  // the test's listener subscribed before the game manager's level-end popup
        "popup 0 open",
    };
    Trace played;
    // Interstitial entries are dropped, so the comparison holds wherever they fall in the
    // sequence.
    for (const auto& entry : TheTrace()) {
        if (entry != "sdk:Interstitial") {
            played.push_back(entry);
        }
    }
    EXPECT_EQ(Joined(played), Joined(expected));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(GameDataManager::Score(), 40);
    // The pointer form of any_cast yields null for another payload type instead of throwing, which
    // lets the assertion below report it.
    const auto* payload =
        std::any_cast<LevelCompletionPayload>(&popups[PopupTypes::LevelCompletePopup]->lastParameters);
    ASSERT_NE(payload, nullptr);
    EXPECT_TRUE(payload->isSuccessful);
    EXPECT_EQ(payload->endGameScore, 40);
    EXPECT_TRUE(log.errors.empty()) << Joined(log.errors);
}

TEST_F(LevelFlowTest, TheNextLevelFollowsAndTheVariantReachesTheMiniGame) {
    Build();
    Start();
    Running()->FinishMiniGame(false, 0.0f);
    Seconds(0.7f);
    EXPECT_EQ(Count("level:lost"), 1);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);  // a lost level advances too
    levels->LoadNextLevel();
    Frames(2);
    ASSERT_NE(Running(), nullptr);
    // The second level is Ab, and its letter b arrives at the mini-game as variant 1, because
    // variants count from 0.
    EXPECT_EQ(Count("mini:before 1"), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), *ParseLevelId("Ab"));
}

// A restart at each step leaves nothing of the old attempt: one instance, no open micro games, no waiting
// handler, and the restarted level plays to its end.
TEST_F(LevelFlowTest, ARestartAtAnyStepLeavesNothingBehind) {
    // The steps build on each other: every later one repeats the actions of those before it.
    // "finishing" restarts inside the 0.1 second finish delay, and "snapshot" restarts after the
    // end micro game has closed but before the win is reported.
    const std::vector<std::string> steps{"front micro open", "playing", "finishing", "end micro open", "snapshot"};
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        Build({.levelOrder = "\"3Aa6\""});
        Start();
        // Read on each pass, since the check at the end is relative: however far the abandoned
        // attempt got, only the restarted one may advance the level.
        const int32_t savedLevel = GameDataManager::CurrentLevel();
        if (step != "front micro open") {
            CloseMicro();
        }
        if (step == "finishing" || step == "end micro open" || step == "snapshot") {
            Running()->FinishMiniGame(true, 0.1f);
        }
        if (step == "end micro open" || step == "snapshot") {
            Seconds(0.2f);
        }
        if (step == "snapshot") {
            CloseMicro();
        }
        GamePanelEvents::RestartLevelClicked.Raise();
        Frames(kLoadFrames);
        EXPECT_EQ(scene->FindAll<MiniGameManager>(true).size(), 2u);  // the running one and the level view's copy
        ASSERT_NE(OpenMicro(), nullptr);                              // the restarted level's own front micro game
        EXPECT_EQ(micro->OpenMicroGames().size(), 1u);
        // A time scale changed during the old attempt must not slow or stop the new one.
        EXPECT_EQ(jv::Time::Scale(), 1.0f);
        CloseMicro();
        Running()->FinishMiniGame(true, 0.1f);
        Seconds(0.2f);
        CloseMicro();
        Seconds(0.6f);
        // For the later steps the old attempt had already finished successfully, so a second count
        // here would mean that its win was still reported after the restart.
        EXPECT_EQ(Count("level:won"), 1);
        EXPECT_EQ(Count("level:restarted"), 1);
        EXPECT_EQ(GameDataManager::CurrentLevel(), savedLevel + 1);
        EXPECT_TRUE(log.errors.empty()) << Joined(log.errors);
        // Called by hand so that the next pass can Build afresh. GoogleTest calls it once more
        // after the body, so the fixture has to accept a repeated TearDown.
        TearDown();
    }
}

// The second-chance table: which popup, whether the advertisement rewarded, or "no thanks".
TEST_F(LevelFlowTest, SecondChanceOutcomes) {
    struct Case {
        bool skip;
        std::optional<bool> rewarded;  // nullopt: no thanks
        const char* outcome;
    };
    // A reward in the skip popup wins the level, and in the retry popup it restarts the level.
    // Without a reward, or after "no thanks", skip falls back to a restart and retry to a loss.
    const Case cases[] = {
        {true, true, "level:won"},    {true, false, "level:restarted"},        {false, true, "level:restarted"},
        {false, false, "level:lost"}, {true, std::nullopt, "level:restarted"}, {false, std::nullopt, "level:lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skip ? "skip" : "retry") + " " + c.outcome);
        Build({.hasFailScreen = true});
        GameConfig::SetUseSkipFailScreen(c.skip);
        Start();
        Running()->OpenRewardedPopup();
        const PopupTypes popup = c.skip ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
        EXPECT_EQ(UIManager::ActivePopupType(), popup);
        // Tests whether a value is present, not whether it is true: an advertisement watched
        // without a reward takes this branch too.
        if (c.rewarded) {
            RewardedOptionPopupEvents::WatchRewardedButtonClicked.Raise();
            // A result for another placement has to be ignored. It claims a reward, so in the skip
            // case without one, acting on it would give "level:won" instead of "level:restarted".
            sdk.Send(kRewardedResultEvent, std::any(RewardedResult{"NotThisGame", true}));
            sdk.Send(kRewardedResultEvent, std::any(RewardedResult{"SpinningPendulum", *c.rewarded}));
        } else {
            RewardedOptionPopupEvents::NoThanksClicked.Raise();
        }
        Seconds(0.7f);
        EXPECT_EQ(Count("sdk:Rewarded SpinningPendulum"), c.rewarded ? 1 : 0);
        EXPECT_EQ(Count(c.outcome), 1);
        // The three counts add up to one, which rules out a second outcome following the expected
        // one.
        EXPECT_EQ(Count("level:won") + Count("level:lost") + Count("level:restarted"), 1);
        EXPECT_FALSE(UIManager::ActivePopupType() == popup);
        TearDown();
    }
}

TEST_F(LevelFlowTest, ASecondChanceListenerDoesNotOutliveItsAttempt) {
    Build({.hasFailScreen = true});
    Start();
    EXPECT_EQ(sdk.ListenerCount(kRewardedResultEvent), 1u);
    GamePanelEvents::RestartLevelClicked.Raise();
    Frames(2);
    // Still exactly one: zero would mean that the new attempt does not listen, and two that the
    // old attempt's listener is still registered.
    EXPECT_EQ(sdk.ListenerCount(kRewardedResultEvent), 1u);
    EXPECT_EQ(RewardedOptionPopupEvents::NoThanksClicked.Count(), 1u);
}

TEST_F(LevelFlowTest, AJumpToTheFirstLevelKeepsTheRunningIndexInRange) {
    Build({.levelOrder = "\"Aa\",\"Ab1\",\"Ac2\""});
    Start();
    game->OpenLevel(0);
    // The running index is set to the one before the target. For target 0 that would be -1, so it
    // wraps to 2, the last of three levels. The next level then has index 3, and 3 modulo 3 is 0,
    // the level asked for.
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 2);
    Seconds(0.7f);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 3);
    levels->LoadNextLevel();
    Frames(2);
    EXPECT_EQ(LevelManager::Session().ModdedLevelIndex(), 0);

    // Created only now, so it holds nothing but the messages of the rejected jump. Has compares
    // whole messages, so the text below must match the logged one letter for letter.
    LogCapture jump;
    game->OpenLevel(-4);
    EXPECT_TRUE(jump.Has("Level doesn't exists!"));
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 3);
}

// The mini-game list is required: without it the game manager stays uninitialized and no session
// begins.
TEST_F(LevelFlowTest, WithoutTheMiniGameListStartUpStops) {
    Build({.miniGameList = false});
    Start();
    EXPECT_TRUE(log.Has("Loading asset from reference was not succeded!"));
    EXPECT_FALSE(GameManager::Initialized());
    EXPECT_FALSE(LevelManager::Session().HasSession());
}

TEST_F(LevelFlowTest, WithoutTheMicroGameListTheGamePlaysWithoutMicroGames) {
    Build({.levelOrder = "\"3Aa6\"", .microGameList = false});
    Start();
    ASSERT_NE(Running(), nullptr);
    // The item still asks for micro games 3 and 6, but both steps are passed over and the level
    // starts and ends as usual.
    EXPECT_EQ(OpenMicro(), nullptr);
    EXPECT_EQ(Count("level:started"), 1);
    Running()->FinishMiniGame(true, 0.0f);
    Seconds(0.7f);
    EXPECT_EQ(Count("level:won"), 1);
}

TEST_F(LevelFlowTest, AnOrderWithoutAnyUsableTemplateStopsAfterOneLap) {
    Build({.miniGameTemplate = false});
    Start();
    // Three reports make up one lap of the order. The search then gives up instead of going round
    // for ever.
    EXPECT_EQ(Count("sdk:event CG_MGS_NoMinigame_Exception"), 3);
    EXPECT_EQ(log.CountOf("NO COMPATIBLE MINI GAME, ABORTING!!"), 3u);
    EXPECT_FALSE(LevelManager::Session().HasSession());
}

TEST_F(LevelFlowTest, AMicroGameThatCannotLoadDoesNotHoldTheLevel) {
    Build({.levelOrder = "\"3Aa\"", .spinnerTemplate = false});
    Start();
    EXPECT_TRUE(log.Has("Address of micro game is not valid"));
    EXPECT_EQ(Count("level:started"), 1);
}

TEST_F(LevelFlowTest, ARestartWhileTheLevelLoadsIsIgnored) {
    Build();
    // Sends the start signal directly instead of calling Start, after which the other tests
    // already find a running level.
    sdk.Send(kRemoteConfigFetchedEvent, std::any(true));
    // The frame limit turns a load that never begins into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < kLoadFrames && !levels->IsLoading(); ++frame) {
        Frames(1);  // until the lists have loaded and the first template is loading
    }
    ASSERT_TRUE(levels->IsLoading());
    GamePanelEvents::RestartLevelClicked.Raise();
    Frames(kLoadFrames);
    EXPECT_EQ(Count("level:restarted"), 0);
    EXPECT_EQ(Count("level:started"), 1);
}

TEST_F(LevelFlowTest, ALateShorterRemoteOrderLeavesTheRunningMicroGameNumbers) {
    Build({.levelOrder = "\"Aa\",\"Ab\",\"Ac3\""});
    Start();
    GameConfig::LevelOrderParser("\"Aa\"");  // what a late remote apply would do
    // The third item was "Ac3" when the session began, and its 3 survives the switch to a one-item
    // order. An answer of -1 means no micro game.
    EXPECT_EQ(levels->EndMicroGameNumber(2), 3);
    EXPECT_EQ(levels->FrontMicroGameNumber(7), -1);
}

TEST_F(LevelFlowTest, ASecondRemoteSignalChangesNothing) {
    Build();
    Start();
    const auto before = TheTrace().size();
    sdk.Send(kRemoteConfigFetchedEvent, std::any(true));
    Frames(3);
    EXPECT_EQ(TheTrace().size(), before);
}

}  // namespace
}  // namespace flow
