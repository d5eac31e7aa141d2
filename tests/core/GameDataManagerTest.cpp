/*
 * Drives GameDataManager through the static LevelManager events and its own entry points, then
 * reads the outcome from its static getters and from the store beneath. Scores made during a level
 * are held back until the level completes, while bonus, spending and chest changes count at once.
 * The last test runs without the fixture's scene and shows what the static functions answer when
 * no manager exists.
 */
#include "core/GameDataManager.h"

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LevelManager.h"
#include "core/LevelManagerTestAccess.h"
#include "core/TestStore.h"
#include "engine/scene/Scene.h"

using namespace MiniGameSystem;

namespace {

// A game manager object with a level manager and a game data manager over a store in a temporary folder.
class GameDataManagerTest : public ::testing::Test {
protected:
    // The level manager is created and published before the data manager is initialized. Both
    // objects belong to the scene, so levels and data are plain pointers that are valid as long as
    // the scene is.
    void SetUp() override {
        GameConfig::RestoreDefaults();
        scene.MakeCurrent();
        jv::Object& root = scene.CreateObject("GameManager");
        levels = &root.AddChild("LevelManager").Add<LevelManager>();
        LevelManagerTestAccess::Publish(*levels, 10);
        data = &root.AddChild("GameDataManager").Add<GameDataManager>(store);
        data->Initialize();
    }

    void StartLevel(int32_t index) {
        // The session data goes in before the event is raised, because handlers run during Raise
        // and would otherwise read the previous level's index.
        PrivateSessionData level;
        level.currentLevelIndex = index;
        LevelManagerTestAccess::SetLevel(*levels, level);
        LevelManager::LevelSessionStarted.Raise();
    }

    void CompleteLevel() { LevelManager::LevelSessionCompleted.Raise(LevelCompletionPayload{}); }

    // Declaration order matters: store is a reference to test, and the scene comes after both, so
    // its objects are destroyed while the store they were given still exists.
    TestStore test;
    jv::PreferenceStore& store = test;
    jv::Scene scene;
    LevelManager* levels = nullptr;
    GameDataManager* data = nullptr;
};

}  // namespace

// The 30 and 5 scored before the restart are lost and the 10 scored after it counts, but Score()
// stays 0 until completion commits it. Finishing level index 4 moves the saved level on to 5.
TEST_F(GameDataManagerTest, LevelGainsCommitAtCompletionAndARestartDropsThem) {
    StartLevel(4);
    LevelManager::Scored.Raise(30, {});
    LevelManager::SecondaryScored.Raise(5, {});
    LevelManager::LevelRestarted.Raise();
    LevelManager::Scored.Raise(10, {});
    EXPECT_EQ(GameDataManager::Score(), 0);
    CompleteLevel();
    EXPECT_EQ(GameDataManager::Score(), 10);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 5);
    EXPECT_EQ(store.GetInt("__FISHLEVELSAVEKEY__", -1), 5);
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__", -1), 10);
}

TEST_F(GameDataManagerTest, ImmediateChangesSaveAndAnnounce) {
    std::vector<int32_t> announced;
    GameDataManager::RealScoreUpdated.Subscribe(*levels,
                                                [&](int32_t amount, const auto&) { announced.push_back(amount); });
    GameDataManager::OnBonusGameScored(100);
    GameDataManager::OnSpendMoney(130);
    data->OnChestOpened(20, false, true);
    // 100 - 130 + 20 = -10: spending isn't stopped at zero. Listeners get the signed change rather
    // than the new total, and with -10 the player doesn't even have 0.
    EXPECT_EQ(GameDataManager::Score(), -10);
    EXPECT_EQ(announced, (std::vector<int32_t>{100, -130, 20}));
    EXPECT_FALSE(GameDataManager::DoesPlayerHaveXPrimaryMoney(0));
}

// The flag for this round ends with the level, whereas the key count goes back to 0 through
// ResetChestroomKeys. Popping the bubble and resetting account for the two updates, so completing
// the level announces none.
TEST_F(GameDataManagerTest, KeyCollectedThisRoundLastsUntilTheLevelCompletes) {
    int updates = 0;
    GameDataManager::KeyCountUpdated.Subscribe(*levels, [&] { ++updates; });
    StartLevel(0);
    data->OnChestMetaKeyBubblePopped();
    EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    CompleteLevel();
    EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
    data->ResetChestroomKeys();
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_EQ(updates, 2);
}

// Sound needs both the GameConfig switch, which is off by default, and the player's saved setting.
// The first check is therefore false although nothing was saved, and the button later turns sound
// off while the switch stays on.
TEST_F(GameDataManagerTest, SoundNeedsTheConfigurationSwitchAndVibrationFollowsItsButton) {
    EXPECT_FALSE(GameDataManager::IsSoundEnabled());
    GameConfig::SetUseSound(true);
    EXPECT_TRUE(GameDataManager::IsSoundEnabled());
    data->OnSoundButtonClicked();
    EXPECT_FALSE(GameDataManager::IsSoundEnabled());
    EXPECT_EQ(store.GetInt("__SOUNDKEY", -1), 0);
    data->OnVibrationButtonClicked();
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
}

TEST_F(GameDataManagerTest, SelectingAnItemAnnouncesIt) {
    int changes = 0;
    GameDataManager::SelectedObjectChanged.Subscribe(*levels, [&] { ++changes; });
    GameDataManager::SetRewardedItemData(MiniGameTypes::KingKong, 1, ItemStatus::Selected);
    // Moving a selected item back to Unlock announces nothing, so the count stays at 1.
    GameDataManager::SetRewardedItemData(MiniGameTypes::KingKong, 1, ItemStatus::Unlock);
    EXPECT_EQ(changes, 1);
}

// With no manager, reads give neutral values and changes such as the bonus of 5 have to return
// quietly instead of reaching for an instance.
TEST(GameDataManagerWithoutInstance, ReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::KingKong, 0), ItemStatus::None);
    GameDataManager::OnBonusGameScored(5);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
    EXPECT_FALSE(LevelManager::Session().HasSession());
}
