#pragma once
// The saved progress. GameDataBase keeps one in-memory copy of each value; each setter stores the copy
// and writes its preference key at once. GameDataClass adds the 30 calendar-day flags and the attribute
// record. Booleans are saved as 0 or 1 and read as true for any non-zero integer.
//
// The rewarded items of six mini-games (two each) are saved under "<MiniGameTypes name>_RewardedItem_<n>"
// as ItemStatus integers; RewardedItems holds their statuses in memory.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/platform/PreferenceStore.h"

namespace MiniGameSystem {

// Attribute levels and percentages shown by the "Training Day" level-end screen; all zero by default.
struct AttributeLevels {
    int32_t brainLevel = 0;
    int32_t muscleLevel = 0;
    int32_t charismaLevel = 0;
    float brainPercentage = 0;
    float musclePercentage = 0;
    float charismaPercentage = 0;
};

class GameDataBase {
public:
    static constexpr const char* LEVELKEY = "__FISHLEVELSAVEKEY__";
    static constexpr const char* SCOREKEY = "__SCORESAVEKEY__";
    static constexpr const char* SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr const char* VIBRATIONKEY = "__VIBRATIONKEY__";
    static constexpr const char* SOUNDKEY = "__SOUNDKEY";
    static constexpr const char* REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    static constexpr const char* REWARDEDSPINKEY = "__REWARDEDSPINKEY";

    explicit GameDataBase(jv::PreferenceStore& store) : _store(store) {}
    virtual ~GameDataBase() = default;

    virtual void LoadFromStorage();
    virtual void LevelSessionStarted(int32_t /*currentLevelIndex*/) {}
    virtual void LevelSessionRestarted() {}
    virtual void LevelSessionFinished() {}

    virtual int32_t CurrentLevel() const { return _currentLevel; }
    virtual void SetCurrentLevel(int32_t value);
    virtual int32_t RewardedSpinCount() const { return _rewardedSpinCount; }
    virtual void SetRewardedSpinCount(int32_t value);
    virtual int32_t Score() const { return _score; }
    virtual void SetScore(int32_t value);
    virtual int32_t SecondaryScore() const { return _secondaryScore; }
    virtual void SetSecondaryScore(int32_t value);
    virtual bool Vibration() const { return _vibration; }
    virtual void SetVibration(bool value);
    virtual bool Sound() const { return _sound; }
    virtual void SetSound(bool value);
    virtual int32_t CurrentKeyCount() const { return _currentKeyCount; }
    virtual void SetCurrentKeyCount(int32_t value);

    jv::PreferenceStore& Store() const { return _store; }

private:
    jv::PreferenceStore& _store;
    int32_t _currentLevel = 0;
    int32_t _rewardedSpinCount = 0;
    int32_t _score = 0;
    int32_t _secondaryScore = 0;
    bool _vibration = true;
    bool _sound = true;
    int32_t _currentKeyCount = 0;
};

class GameDataClass : public GameDataBase {
public:
    static constexpr const char* DAYSUCCESSFULLYCOMPLETEDKEY = "__DAYSUCCESSFULLYCOMPLETEDKEY__";
    static constexpr int kDayCount = 30;

    using GameDataBase::GameDataBase;

    void LoadFromStorage() override;
    // Clears every day flag when the level index is a multiple of 30.
    void LevelSessionStarted(int32_t currentLevelIndex) override;

    void SetDay(int index, bool value);
    bool GetDay(int index) const;
    void ResetDays();

    AttributeLevels& Attributes() { return _attributeLevels; }

private:
    std::array<bool, kDayCount> _days{};
    AttributeLevels _attributeLevels;
};

// The mini-games that have rewarded items, in this order, with two items each.
struct GamesThatHaveRewardedObjects {
    static const std::vector<MiniGameTypes>& RewardedLevelTypes();
    static const std::vector<int32_t>& RewardedLevelTypesItemCount();
};

// The statuses of the rewarded items, read and written through the store.
class RewardedItems {
public:
    static std::string CastItemDataToString(MiniGameTypes game, int32_t itemId);

    explicit RewardedItems(jv::PreferenceStore& store) : _store(store) {}

    // Moves legacy keys ("<game><n>", "__BADGE") to their current keys, then fills in missing statuses:
    // item 0 Selected, the others Lock.
    void Initialize();

    int32_t Count(MiniGameTypes game) const;
    // None for a game without items; None and "Item is not saved in the system!" for an item number
    // outside the game's list.
    ItemStatus Get(MiniGameTypes game, int32_t itemId) const;
    // Writes and flushes the key; returns true when the status became Selected (the caller announces it).
    bool Set(MiniGameTypes game, int32_t itemId, ItemStatus status);
    // The first Selected item, or 0.
    int32_t Selected(MiniGameTypes game) const;

private:
    void MigrateLegacyKeys();

    jv::PreferenceStore& _store;
    std::map<MiniGameTypes, std::vector<ItemStatus>> _statuses;
};

}  // namespace MiniGameSystem
