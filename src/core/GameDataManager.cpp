/*
 * Serves saved progress, money, keys and settings through static calls that reach whichever
 * instance Initialize published. Level events feed two in-memory accumulators, while AddPrimary
 * and AddSecondary write a new total and then raise an event carrying the change. The marker for a
 * collected key bypasses GameDataClass and goes straight to the preference store that both data
 * members are built on.
 */
#include "core/GameDataManager.h"

#include "core/GameConfig.h"
#include "core/LevelManager.h"

namespace MiniGameSystem {

GameDataManager::GameDataManager(jv::PreferenceStore& store)
    : _store(store), _gameData(std::make_unique<GameDataClass>(store)), _rewardedItems(store) {}

void GameDataManager::Initialize() {
    // From this line the static getters stop returning their defaults, although the saved values
    // only arrive with LoadFromStorage below.
    _instance = this;
    _gameData->LoadFromStorage();
    _rewardedItems.Initialize();
    LevelManager::LevelSessionStarted.Subscribe(this, &GameDataManager::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Subscribe(this, &GameDataManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Subscribe(this, &GameDataManager::OnLevelRestarted);
    LevelManager::Scored.Subscribe(this, &GameDataManager::OnLevelSessionScored);
    LevelManager::SecondaryScored.Subscribe(this, &GameDataManager::OnLevelSessionSecondaryScored);
}

GameDataManager* GameDataManager::Instance() {
    return _instance.Get();
}

GameDataClass* GameDataManager::GameData() {
    GameDataManager* self = Instance();
    return self ? self->_gameData.get() : nullptr;
}

int32_t GameDataManager::CurrentLevel() {
    return Instance() ? GameData()->CurrentLevel() : 0;
}
int32_t GameDataManager::Score() {
    return Instance() ? GameData()->Score() : 0;
}
int32_t GameDataManager::SecondaryScore() {
    return Instance() ? GameData()->SecondaryScore() : 0;
}
int32_t GameDataManager::KeyCount() {
    return Instance() ? GameData()->CurrentKeyCount() : 0;
}
int32_t GameDataManager::RewardedSpinCount() {
    return Instance() ? GameData()->RewardedSpinCount() : 0;
}

void GameDataManager::SetRewardedSpinCount(int32_t value) {
    if (Instance()) {
        GameData()->SetRewardedSpinCount(value);
    }
}

// GameConfig::UseSound masks the saved flag without changing it: with the config off and the flag
// on, this returns false while GameData()->Sound() is still true.
bool GameDataManager::IsSoundEnabled() {
    return Instance() && GameConfig::UseSound() && GameData()->Sound();
}

void GameDataManager::SetIsSoundEnabled(bool value) {
    if (Instance()) {
        GameData()->SetSound(value);
    }
}

bool GameDataManager::IsVibrateEnabled() {
    return Instance() && GameData()->Vibration();
}
bool GameDataManager::Vibration() {
    return IsVibrateEnabled();
}

void GameDataManager::SetVibration(bool value) {
    if (Instance()) {
        GameData()->SetVibration(value);
    }
}

// Reads the marker that OnChestMetaKeyBubblePopped sets to 1 and OnLevelSessionCompleted sets back
// to 0. OnLevelRestarted does not write it.
bool GameDataManager::CollectedKeyThisRound() {
    return Instance() && Instance()->_store.GetInt(COLLECTEDTHISLEVEL, 0) == 1;
}

// Compares with the saved score only, so money held for the running level does not count: 90 saved
// plus 20 in the session gives false for an amount of 100.
bool GameDataManager::DoesPlayerHaveXPrimaryMoney(int32_t amount) {
    return Score() >= amount;
}
bool GameDataManager::DoesPlayerHaveXSecondaryMoney(int32_t amount) {
    return SecondaryScore() >= amount;
}

void GameDataManager::OnBonusGameScored(int32_t gainedScore) {
    if (Instance()) {
        Instance()->AddPrimary(gainedScore, {});
    }
}

// Spending is a negative gain: a score of 120 and a price of 50 save 70 and raise RealScoreUpdated
// with -50. Nothing here compares the price with the score, so affordability is settled by the
// caller.
void GameDataManager::OnSpendMoney(int32_t price) {
    if (Instance()) {
        Instance()->AddPrimary(-price, {});
    }
}

ItemStatus GameDataManager::GetRewardedItemData(MiniGameTypes game, int32_t itemId) {
    return Instance() ? Instance()->_rewardedItems.Get(game, itemId) : ItemStatus::None;
}

void GameDataManager::SetRewardedItemData(MiniGameTypes game, int32_t itemId, ItemStatus status) {
    // SelectedObjectChanged is raised only when Set returns true, and after it has run.
    if (Instance() && Instance()->_rewardedItems.Set(game, itemId, status)) {
        SelectedObjectChanged.Raise();
    }
}

int32_t GameDataManager::GetRewardedItemCount(MiniGameTypes game) {
    return Instance() ? Instance()->_rewardedItems.Count(game) : 0;
}

int32_t GameDataManager::GetSelectedRewardedItem(MiniGameTypes game) {
    return Instance() ? Instance()->_rewardedItems.Selected(game) : 0;
}

std::string GameDataManager::CastItemDataToString(MiniGameTypes game, int32_t itemId) {
    return RewardedItems::CastItemDataToString(game, itemId);
}

void GameDataManager::OnLevelSessionStarted() {
    _gameData->LevelSessionStarted(LevelManager::Session().CurrentLevelIndex());
}

// Only the accumulator changes here; the saved score stays put and RealScoreUpdated is not raised.
void GameDataManager::OnLevelSessionScored(int32_t score, const Effects&) {
    _currentSessionScore += score;
}

void GameDataManager::OnLevelSessionSecondaryScored(int32_t score, const Effects&) {
    _currentSessionSecondaryScore += score;
}

void GameDataManager::OnLevelRestarted() {
    _currentSessionScore = 0;
    _currentSessionSecondaryScore = 0;
    _gameData->LevelSessionRestarted();
}

// Adds the accumulators to the saved totals, then zeroes them so that the next completion cannot
// add them again: 100 saved and 30 in the session become 130 and 0. These writes bypass AddPrimary
// and AddSecondary, so neither score event is raised here.
void GameDataManager::OnLevelSessionCompleted(const LevelCompletionPayload&) {
    _gameData->SetScore(_gameData->Score() + _currentSessionScore);
    _gameData->SetSecondaryScore(_gameData->SecondaryScore() + _currentSessionSecondaryScore);
    _currentSessionScore = 0;
    _currentSessionSecondaryScore = 0;
    _gameData->SetCurrentLevel(LevelManager::Session().CurrentLevelIndex() + 1);
    _gameData->LevelSessionFinished();
    _store.SetInt(COLLECTEDTHISLEVEL, 0);
}

void GameDataManager::OnChestMetaKeyBubblePopped() {
    // The count is stored before KeyCountUpdated is raised, so a listener reading KeyCount() gets
    // the new value.
    _gameData->SetCurrentKeyCount(_gameData->CurrentKeyCount() + 1);
    _store.SetInt(COLLECTEDTHISLEVEL, 1);
    KeyCountUpdated.Raise();
}

void GameDataManager::ResetChestroomKeys() {
    _gameData->SetCurrentKeyCount(0);
    KeyCountUpdated.Raise();
}

// Here true selects the primary score, whereas the flag of OnMoneyBubbleRewardedWatched selects
// the secondary one; mind this when passing a flag from one to the other.
void GameDataManager::OnChestOpened(int32_t gainedMoneyAmount, bool, bool gainedPrimaryScore) {
    if (gainedPrimaryScore) {
        AddPrimary(gainedMoneyAmount, {});
    } else {
        AddSecondary(gainedMoneyAmount, {});
    }
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int32_t gainedMoneyAmount, bool gainedSecondaryScore,
                                                   const Effects& effects) {
    if (gainedSecondaryScore) {
        AddSecondary(gainedMoneyAmount, effects);
    } else {
        AddPrimary(gainedMoneyAmount, effects);
    }
}

void GameDataManager::OnVibrationButtonClicked() {
    _gameData->SetVibration(!_gameData->Vibration());
}

void GameDataManager::OnSoundButtonClicked() {
    // Flips the saved flag, not the result of IsSoundEnabled, which also depends on GameConfig.
    const bool sound = !_gameData->Sound();
    _gameData->SetSound(sound);
    SetIsSoundEnabled(sound);
}

// Saves first and raises second, so listeners that call Score() see the updated total. The event's
// number is the change, not the total, and is negative for spending.
void GameDataManager::AddPrimary(int32_t amount, const Effects& effects) {
    _gameData->SetScore(_gameData->Score() + amount);
    RealScoreUpdated.Raise(amount, effects);
}

void GameDataManager::AddSecondary(int32_t amount, const Effects& effects) {
    _gameData->SetSecondaryScore(_gameData->SecondaryScore() + amount);
    RealSecondaryScoreUpdated.Raise(amount, effects);
}

}  // namespace MiniGameSystem
