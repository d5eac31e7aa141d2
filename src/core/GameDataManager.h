#pragma once
// The saved-data facade. One GameDataManager lives under the game manager; once initialised, its
// class-wide operations read and write through it (before that they read defaults and write nothing).
//
// Money gained inside a level is held apart (the level accumulators) and committed when the level
// completes, success or failure alike; a restart drops it. Chest, money-bubble, bonus-wheel and
// spending changes are saved at once and announced by RealScoreUpdated / RealSecondaryScoreUpdated.
// Completing a level saves its running index + 1 as the level to play next.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameTypes.h"
#include "core/LevelCompletionPayload.h"
#include "engine/base/Event.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class GameDataManager : public jv::Component {
public:
    using Effects = std::vector<FeedbackType>;
    static constexpr const char* COLLECTEDTHISLEVEL = "__KEYCOLLECTEDTHISLEVEL__";

    static inline jv::Event<int32_t, const Effects&> RealScoreUpdated;
    static inline jv::Event<int32_t, const Effects&> RealSecondaryScoreUpdated;
    static inline jv::Event<> KeyCountUpdated;
    static inline jv::Event<> SelectedObjectChanged;

    explicit GameDataManager(jv::PreferenceStore& store);

    // Publishes the instance, loads the saved values, migrates legacy keys, fills in the rewarded items
    // and subscribes to the level events.
    void Initialize();

    static GameDataClass* GameData();
    static int32_t CurrentLevel();
    static int32_t Score();
    static int32_t SecondaryScore();
    static int32_t KeyCount();
    static int32_t RewardedSpinCount();
    static void SetRewardedSpinCount(int32_t value);
    // True only with an instance, GameConfig::UseSound on and the saved sound flag on.
    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool value);
    static bool IsVibrateEnabled();
    static bool Vibration();
    static void SetVibration(bool value);
    static bool CollectedKeyThisRound();
    static bool DoesPlayerHaveXPrimaryMoney(int32_t amount);
    static bool DoesPlayerHaveXSecondaryMoney(int32_t amount);
    static void OnBonusGameScored(int32_t gainedScore);
    static void OnSpendMoney(int32_t price);

    static ItemStatus GetRewardedItemData(MiniGameTypes game, int32_t itemId);
    static void SetRewardedItemData(MiniGameTypes game, int32_t itemId, ItemStatus status);
    static int32_t GetRewardedItemCount(MiniGameTypes game);
    static int32_t GetSelectedRewardedItem(MiniGameTypes game);
    static std::string CastItemDataToString(MiniGameTypes game, int32_t itemId);

    // Level events (subscribed by Initialize).
    void OnLevelSessionStarted();
    void OnLevelSessionScored(int32_t score, const Effects& effects);
    void OnLevelSessionSecondaryScored(int32_t score, const Effects& effects);
    void OnLevelRestarted();
    void OnLevelSessionCompleted(const LevelCompletionPayload& payload);

    // Meta-game and panel events.
    void OnChestMetaKeyBubblePopped();
    void ResetChestroomKeys();
    void OnChestOpened(int32_t gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore);
    void OnMoneyBubbleRewardedWatched(int32_t gainedMoneyAmount, bool gainedSecondaryScore, const Effects& effects);
    void OnVibrationButtonClicked();
    void OnSoundButtonClicked();

private:
    static GameDataManager* Instance();
    void AddPrimary(int32_t amount, const Effects& effects);
    void AddSecondary(int32_t amount, const Effects& effects);

    static inline jv::Ref<GameDataManager> _instance;

    jv::PreferenceStore& _store;
    std::unique_ptr<GameDataClass> _gameData;
    RewardedItems _rewardedItems;
    int32_t _currentSessionScore = 0;
    int32_t _currentSessionSecondaryScore = 0;
};

}  // namespace MiniGameSystem
