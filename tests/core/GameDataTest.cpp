/*
 * Tests the saved player data: GameDataClass for level, score, switches and day flags, and
 * RewardedItems for the status of each game's items. Each test fills a store, loads or initializes
 * the object over it, and compares the getters with the raw keys. Reading happens in
 * LoadFromStorage or Initialize, so values for a test must be in the store before that call.
 */
#include "core/GameData.h"

#include <gtest/gtest.h>

#include "core/LogCapture.h"
#include "core/TestStore.h"

using namespace MiniGameSystem;

TEST(GameDataTest, EmptyStoreGivesDefaultsAndCreatesAllItemKeys) {
    TestStore test;
    jv::PreferenceStore& store = test;
    GameDataClass data(store);
    data.LoadFromStorage();
    EXPECT_EQ(data.CurrentLevel(), 0);
    EXPECT_EQ(data.Score(), 0);
    EXPECT_TRUE(data.Vibration());
    EXPECT_TRUE(data.Sound());
    RewardedItems items(store);
    items.Initialize();
    for (MiniGameTypes game : GamesThatHaveRewardedObjects::RewardedLevelTypes()) {
        // The fallback of -1 tells a key that was never written from one holding a status. The
        // first item of a game starts as Selected and the second as Lock.
        EXPECT_EQ(store.GetInt(RewardedItems::CastItemDataToString(game, 0), -1), ToInt(ItemStatus::Selected));
        EXPECT_EQ(store.GetInt(RewardedItems::CastItemDataToString(game, 1), -1), ToInt(ItemStatus::Lock));
    }
    EXPECT_TRUE(store.HasKey("KingKong_RewardedItem_1"));
}

TEST(GameDataTest, SettersWriteAtOnceAndBooleansReadAnyNonZero) {
    TestStore test;
    jv::PreferenceStore& store = test;
    // Any non-zero number reads as true, so 7 turns vibration on. Writing goes back to plain
    // numbers, with false stored as 0.
    store.SetInt(GameDataBase::VIBRATIONKEY, 7);
    store.SetInt(GameDataBase::SOUNDKEY, 0);
    GameDataClass data(store);
    data.LoadFromStorage();
    EXPECT_TRUE(data.Vibration());
    EXPECT_FALSE(data.Sound());
    data.SetScore(42);
    data.SetVibration(false);
    EXPECT_EQ(store.GetInt(GameDataBase::SCOREKEY, 0), 42);
    EXPECT_EQ(store.GetInt(GameDataBase::VIBRATIONKEY, -1), 0);
}

// Initialize moves old keys and deletes them. GetReady1 becomes item 1 of GetReady, and its saved
// Unlock must win over the Lock that a fresh item 1 would get.
TEST(GameDataTest, LegacyKeysMoveToTheirCurrentKeys) {
    TestStore test;
    jv::PreferenceStore& store = test;
    store.SetInt("GetReady1", ToInt(ItemStatus::Unlock));
    store.SetInt("__BADGE", 5);
    RewardedItems items(store);
    items.Initialize();
    EXPECT_FALSE(store.HasKey("GetReady1"));
    EXPECT_FALSE(store.HasKey("__BADGE"));
    EXPECT_EQ(store.GetInt("__PROGRESSION_DATA__", 0), 5);
    EXPECT_EQ(items.Get(MiniGameTypes::GetReady, 1), ItemStatus::Unlock);
}

TEST(GameDataTest, DayFlagsResetAtEveryThirtiethLevel) {
    TestStore test;
    jv::PreferenceStore& store = test;
    store.SetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__29", 1);
    // Day flags are stricter than the switches above: a stored 2 reads as false, while 1 reads as
    // true.
    store.SetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__3", 2);
    GameDataClass data(store);
    data.LoadFromStorage();
    EXPECT_TRUE(data.GetDay(29));
    EXPECT_FALSE(data.GetDay(3));
    // 31 isn't a multiple of 30, so the flags survive; 60 is, so they are cleared in memory and in
    // the store.
    data.LevelSessionStarted(31);
    EXPECT_TRUE(data.GetDay(29));
    data.LevelSessionStarted(60);
    EXPECT_FALSE(data.GetDay(29));
    EXPECT_EQ(store.GetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__29", -1), 0);
}

TEST(RewardedItemsTest, ItemNumbersOutsideTheListAreRefused) {
    TestStore test;
    jv::PreferenceStore& store = test;
    RewardedItems items(store);
    items.Initialize();
    // Two items exist, 0 and 1, so 2 is the first number past the end. Get and Set each log once,
    // which makes two entries per number, and neither may create a key for the number it refused.
    for (int32_t bad : {2, -1, 1000000}) {
        LogCapture log;
        EXPECT_EQ(items.Get(MiniGameTypes::KingKong, bad), ItemStatus::None);
        EXPECT_FALSE(items.Set(MiniGameTypes::KingKong, bad, ItemStatus::Selected));
        EXPECT_EQ(log.CountOf("Item is not saved in the system!"), 2u) << bad;
    }
    EXPECT_FALSE(store.HasKey("KingKong_RewardedItem_2"));
    EXPECT_FALSE(store.HasKey("KingKong_RewardedItem_-1"));
}

TEST(RewardedItemsTest, SelectionAndGamesWithoutItems) {
    TestStore test;
    jv::PreferenceStore& store = test;
    store.SetInt("Tagada_RewardedItem_0", 77);  // an absurd saved status stays as it is
    RewardedItems items(store);
    items.Initialize();
    EXPECT_EQ(ToInt(items.Get(MiniGameTypes::Tagada, 0)), 77);
    // Item 0 holds 77 and not Selected, yet 0 is still the answer.
    EXPECT_EQ(items.Selected(MiniGameTypes::Tagada), 0);

    EXPECT_TRUE(items.Set(MiniGameTypes::KingKong, 1, ItemStatus::Selected));
    // A selected item can't be moved back to Unlock; the refusal shows as false. The line after
    // checks that the accepted change has already been written out.
    EXPECT_FALSE(items.Set(MiniGameTypes::KingKong, 1, ItemStatus::Unlock));
    EXPECT_FALSE(store.HasPendingWrites());
    // Item 0 begins as Selected, so it is locked before item 1 is expected to be the selection.
    items.Set(MiniGameTypes::KingKong, 0, ItemStatus::Lock);
    items.Set(MiniGameTypes::KingKong, 1, ItemStatus::Selected);
    EXPECT_EQ(items.Selected(MiniGameTypes::KingKong), 1);

    LogCapture log;
    // BalloonPump has a saved key for item 0 but isn't among the games with items, so status and
    // count come back empty and setting is refused. Of the four calls, two log the message.
    EXPECT_EQ(items.Get(MiniGameTypes::BalloonPump, 0), ItemStatus::None);
    EXPECT_EQ(items.Count(MiniGameTypes::BalloonPump), 0);
    EXPECT_FALSE(items.Set(MiniGameTypes::BalloonPump, 0, ItemStatus::Selected));
    EXPECT_TRUE(store.HasKey("BalloonPump_RewardedItem_0"));
    EXPECT_EQ(items.Selected(MiniGameTypes::BalloonPump), 0);
    EXPECT_EQ(log.CountOf("Game rewardeds are not saved in the system!"), 2u);
}
