/*
 * Keeps the player's progress in memory and mirrors it to the preference store. LoadFromStorage
 * fills the in-memory copies, getters answer from them, and setters update the copy and the stored
 * key together. RewardedItems works on the same pattern for item statuses, but its Initialize has
 * to run first, because until then it knows no game. Initialize also moves values from legacy keys
 * and writes the starting statuses.
 */
#include "core/GameData.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace MiniGameSystem {
namespace {

// These strings name data already saved on devices, so changing one would cut the game off from
// the stored value.
constexpr const char* kLegacyProgressionKey = "__BADGE";
constexpr const char* kProgressionKey = "__PROGRESSION_DATA__";
// Doubles as the fallback for reading a status, so a missing key and a stored None are treated
// alike.
constexpr int32_t kAbsentStatus = ToInt(ItemStatus::None);

int32_t BoolAsInt(bool value) {
    return value ? 1 : 0;
}

}  // namespace

// Reads without writing anything back. With no saved value the numbers start at 0, while vibration
// and sound start switched on through the default 1.
void GameDataBase::LoadFromStorage() {
    _currentLevel = _store.GetInt(LEVELKEY, 0);
    _score = _store.GetInt(SCOREKEY, 0);
    _secondaryScore = _store.GetInt(SECONDARYSCOREKEY, 0);
    _currentKeyCount = _store.GetInt(REWARDEDKEYKEY, 0);
    _vibration = _store.GetInt(VIBRATIONKEY, 1) != 0;
    _rewardedSpinCount = _store.GetInt(REWARDEDSPINKEY, 0);
    _sound = _store.GetInt(SOUNDKEY, 1) != 0;
}

// Like the setters below, updates the member as well as the key, because the getter reads only the
// member.
void GameDataBase::SetCurrentLevel(int32_t value) {
    _currentLevel = value;
    _store.SetInt(LEVELKEY, value);
}
void GameDataBase::SetRewardedSpinCount(int32_t value) {
    _rewardedSpinCount = value;
    _store.SetInt(REWARDEDSPINKEY, value);
}
void GameDataBase::SetScore(int32_t value) {
    _score = value;
    _store.SetInt(SCOREKEY, value);
}
void GameDataBase::SetSecondaryScore(int32_t value) {
    _secondaryScore = value;
    _store.SetInt(SECONDARYSCOREKEY, value);
}
void GameDataBase::SetVibration(bool value) {
    _vibration = value;
    _store.SetInt(VIBRATIONKEY, BoolAsInt(value));
}
void GameDataBase::SetSound(bool value) {
    _sound = value;
    _store.SetInt(SOUNDKEY, BoolAsInt(value));
}
void GameDataBase::SetCurrentKeyCount(int32_t value) {
    _currentKeyCount = value;
    _store.SetInt(REWARDEDKEYKEY, value);
}

void GameDataClass::LoadFromStorage() {
    GameDataBase::LoadFromStorage();
    // Attribute levels are not read from the store, so each load sets them back to zero.
    _attributeLevels = AttributeLevels{};
    for (int i = 0; i < kDayCount; ++i) {
        // Only a stored 1 counts as completed; a missing key reads as 0. Day 7 uses the key
        // "__DAYSUCCESSFULLYCOMPLETEDKEY__7".
        _days[static_cast<size_t>(i)] = Store().GetInt(fmt::format("{}{}", DAYSUCCESSFULLYCOMPLETEDKEY, i), 0) == 1;
    }
}

void GameDataClass::LevelSessionStarted(int32_t currentLevelIndex) {
    // Indices 0, 30 and 60 clear the flags, while 31 leaves them. Starting a session again at such
    // an index clears them again.
    if (currentLevelIndex % kDayCount == 0) {
        ResetDays();
    }
}

void GameDataClass::SetDay(int index, bool value) {
    // An index outside 0 to 29 is ignored, so no stray key is written and the array is not
    // overrun.
    if (index < 0 || index >= kDayCount) {
        return;
    }
    _days[static_cast<size_t>(index)] = value;
    Store().SetInt(fmt::format("{}{}", DAYSUCCESSFULLYCOMPLETEDKEY, index), BoolAsInt(value));
}

bool GameDataClass::GetDay(int index) const {
    // The range tests come first, so the array is read only with a valid index; any other index
    // gives false.
    return index >= 0 && index < kDayCount && _days[static_cast<size_t>(index)];
}

void GameDataClass::ResetDays() {
    for (int i = 0; i < kDayCount; ++i) {
        // Goes through SetDay so that the stored flags are cleared too; otherwise old days would
        // come back at the next load.
        SetDay(i, false);
    }
}

// Paired by position with RewardedLevelTypesItemCount. The loops index the counts by the game's
// position without a bounds check, so a game added here needs a count there.
const std::vector<MiniGameTypes>& GamesThatHaveRewardedObjects::RewardedLevelTypes() {
    static const std::vector<MiniGameTypes> types = {
        MiniGameTypes::SledgeHammer, MiniGameTypes::FirstPersonRoller, MiniGameTypes::GetReady,
        MiniGameTypes::KingKong,     MiniGameTypes::SplashMountain,    MiniGameTypes::Tagada,
    };
    return types;
}

const std::vector<int32_t>& GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() {
    static const std::vector<int32_t> counts = {2, 2, 2, 2, 2, 2};
    return counts;
}

// Builds the key under which a status is saved, such as "SledgeHammer_RewardedItem_0". A changed
// format or game name would make saved statuses unreachable.
std::string RewardedItems::CastItemDataToString(MiniGameTypes game, int32_t itemId) {
    return fmt::format("{}_RewardedItem_{}", Name(game), itemId);
}

void RewardedItems::Initialize() {
    // Has to come before the loop. Otherwise the loop would load default statuses into memory, and
    // the migrated values would reach only the store.
    MigrateLegacyKeys();
    const auto& games = GamesThatHaveRewardedObjects::RewardedLevelTypes();
    const auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    for (size_t g = 0; g < games.size(); ++g) {
        std::vector<ItemStatus> statuses;
        for (int32_t item = 0; item < counts[g]; ++item) {
            const std::string key = CastItemDataToString(games[g], item);
            int32_t saved = _store.GetInt(key, kAbsentStatus);
            // On a first run item 0 becomes Selected and item 1 Lock. Statuses saved earlier are
            // kept.
            if (saved == kAbsentStatus) {
                saved = ToInt(item == 0 ? ItemStatus::Selected : ItemStatus::Lock);
            }
            _store.SetInt(key, saved);
            statuses.push_back(static_cast<ItemStatus>(saved));
        }
        // Assigns the whole list, so a second Initialize reloads the statuses instead of appending
        // to them.
        _statuses[games[g]] = std::move(statuses);
    }
}

void RewardedItems::MigrateLegacyKeys() {
    const auto& games = GamesThatHaveRewardedObjects::RewardedLevelTypes();
    const auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    for (size_t g = 0; g < games.size(); ++g) {
        for (int32_t item = 0; item < counts[g]; ++item) {
            // The legacy key joins name and number directly: "SledgeHammer1" moves to
            // "SledgeHammer_RewardedItem_1".
            const std::string legacyKey = fmt::format("{}{}", Name(games[g]), item);
            // Without this test a missing legacy key would read as 0 and overwrite the current
            // status. Deleting the key after reading makes the move happen once.
            if (_store.HasKey(legacyKey)) {
                const int32_t value = _store.GetInt(legacyKey, 0);
                _store.DeleteKey(legacyKey);
                _store.SetInt(CastItemDataToString(games[g], item), value);
            }
        }
    }
    if (_store.HasKey(kLegacyProgressionKey)) {
        const int32_t value = _store.GetInt(kLegacyProgressionKey, 0);
        _store.DeleteKey(kLegacyProgressionKey);
        _store.SetInt(kProgressionKey, value);
    }
}

int32_t RewardedItems::Count(MiniGameTypes game) const {
    const auto found = _statuses.find(game);
    return found == _statuses.end() ? 0 : static_cast<int32_t>(found->second.size());
}

ItemStatus RewardedItems::Get(MiniGameTypes game, int32_t itemId) const {
    const auto found = _statuses.find(game);
    // A game without an entry gives None without logging, whereas a bad item number is logged.
    if (found == _statuses.end()) {
        return ItemStatus::None;
    }
    if (itemId < 0 || itemId >= static_cast<int32_t>(found->second.size())) {
        jv::Log::Error("Item is not saved in the system!");
        return ItemStatus::None;
    }
    return found->second[static_cast<size_t>(itemId)];
}

bool RewardedItems::Set(MiniGameTypes game, int32_t itemId, ItemStatus status) {
    const auto found = _statuses.find(game);
    if (found == _statuses.end()) {
        // For a game with no entry the status is still written and flushed, but memory stays
        // unchanged and the result is false even for Selected.
        _store.SetInt(CastItemDataToString(game, itemId), ToInt(status));
        _store.Save();
        jv::Log::Error("Game rewardeds are not saved in the system!");
        return false;
    }
    if (itemId < 0 || itemId >= static_cast<int32_t>(found->second.size())) {
        jv::Log::Error("Item is not saved in the system!");
        return false;
    }
    _store.SetInt(CastItemDataToString(game, itemId), ToInt(status));
    _store.Save();
    // Changes this one item only. An item that was Selected before stays so until the caller sets
    // it to another status.
    found->second[static_cast<size_t>(itemId)] = status;
    return status == ItemStatus::Selected;
}

int32_t RewardedItems::Selected(MiniGameTypes game) const {
    const auto found = _statuses.find(game);
    if (found == _statuses.end()) {
        jv::Log::Error("Game rewardeds are not saved in the system!");
        return 0;
    }
    // The lowest number wins if several items are Selected. A result of 0 can also mean that none
    // is, or that the game is unknown, which is logged above.
    for (size_t i = 0; i < found->second.size(); ++i) {
        if (found->second[i] == ItemStatus::Selected) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

}  // namespace MiniGameSystem
