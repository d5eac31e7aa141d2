/*
 * Runs the sequence of levels. Initialize builds the playable list from the level order,
 * subscribes to the game's events and starts the first load; nothing can be loaded before it. Each
 * load fetches the template of the level's mini-game asynchronously, and on success replaces the
 * session record, which other code reads through SessionData, and raises LevelDataLoaded. The
 * mini-game's start and finish are then passed on as LevelSessionStarted and
 * LevelSessionCompleted. A level without a usable template is skipped for the next one, at most
 * once round the list.
 */
#include "core/LevelManager.h"

#include <algorithm>

#include "core/ConnectionCheckerManager.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/ScreenEvents.h"
#include "core/SdkBridge.h"
#include "core/TutorialManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {
namespace {

constexpr const char* kFirstPlayKeyPrefix = "MiniGamePlayed_";

// An index outside the list gives -1. With three numbers, index 2 gives the third and index 3
// gives -1.
int32_t NumberAt(const std::vector<int32_t>& numbers, int32_t index) {
    const bool inRange = index >= 0 && index < static_cast<int32_t>(numbers.size());
    return inRange ? numbers[static_cast<size_t>(index)] : -1;
}

void SendNoMiniGameEvent(int32_t levelIndex, LevelIDs id) {
    SdkBridge::Current().SendAnalyticEvent("CG_MGS_NoMinigame_Exception",
                                           {{"LevelIndex", levelIndex}, {"LevelTag", Name(id)}}, false);
}

// Waits while the device is offline, then closes the no-connection popup and asks for the interstitial.
jv::Routine WaitUntilOnlineThenShowInterstitial(jv::Ref<ConnectionCheckerManager> checker) {
    // An empty checker reference also ends the wait, so the routine does not poll for ever without
    // one; the interstitial is then requested without touching the popup.
    co_await jv::WaitUntil([checker] { return !checker || checker->CheckIsConnectionValid(); });
    if (checker) {
        checker->ClosePopup();
    }
    SdkBridge::Current().ShowInterstitialAd();
}

}  // namespace

const PrivateSessionData& SessionData::Current() const {
    // Static, so the returned reference stays valid when there is no manager or session. Otherwise
    // the reference is to the live record, and a later load changes what a holder of it sees.
    static const PrivateSessionData kNoLevel;
    const LevelManager* manager = LevelManager::_instance.Get();
    return manager && manager->_hasSession ? manager->_currentSession : kNoLevel;
}

bool SessionData::HasSession() const {
    const LevelManager* manager = LevelManager::_instance.Get();
    return manager && manager->_hasSession;
}

int32_t SessionData::ModdedLevelIndex() const {
    const LevelManager* manager = LevelManager::_instance.Get();
    // Level indexes keep counting up from level to level, so they are wrapped to a position in the
    // level list.
    return manager ? WrapIndex(CurrentLevelIndex(), static_cast<int64_t>(manager->_levels.size())) : 0;
}

const SessionData& LevelManager::Session() {
    static const SessionData view;
    return view;
}

void LevelManager::ResetForTests() {
    // Clears only the static state; the level list and subscriptions of an existing manager stay
    // as they are.
    _instance.Reset();
    IsInitialized = false;
}

void LevelManager::Initialize(const std::vector<LevelData>& levelList, const MiniGamesPrefabList& miniGamesPrefabList,
                              std::optional<std::vector<LevelIDs>> order) {
    _miniGamePrefabs = miniGamesPrefabList;
    const std::vector<LevelIDs> ids = order ? *order : GameConfig::LevelOrder();
    _levels.clear();
    for (LevelIDs id : ids) {
        // An identifier without a record is dropped, which moves later levels up one position.
        // Micro-game numbers are looked up by position, so the level list needs a record for each
        // ordered identifier to stay aligned with them.
        const auto record = std::find_if(levelList.begin(), levelList.end(),
                                         [id](const LevelData& level) { return level.LevelID() == id; });
        if (record != levelList.end()) {
            _levels.push_back(*record);
        }
    }
    if (_levels.empty()) {
        jv::Log::Error("No Levels Found!");
        // Leaves before subscribing, publishing the instance or setting IsInitialized.
        return;
    }
    _frontMicroGameNumbers = GameConfig::FrontMicroGameOrder();
    _endMicroGameNumbers = GameConfig::EndMicroGameOrder();
    LevelSessionCompleted.Subscribe(this, &LevelManager::OnLevelSessionCompleted);
    GamePanelEvents::RestartLevelClicked.Subscribe(this, &LevelManager::OnRestartLevelClicked);
    MiniGameSystemManager::MiniGameScored.Subscribe(this, &LevelManager::OnMiniGameScored);
    MiniGameSystemManager::MiniGameSecondaryScored.Subscribe(this, &LevelManager::OnMiniGameSecondaryScored);
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Subscribe(
        this, &LevelManager::OnMiniGameRestartedWithoutOwnRestartOption);
    MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Subscribe(
        this, &LevelManager::OnMiniGameRestartedWithHasOwnRestartOption);
    GameDataManager::RealScoreUpdated.Subscribe(this, &LevelManager::OnRealScoreUpdated);
    GameDataManager::RealSecondaryScoreUpdated.Subscribe(this, &LevelManager::OnRealSecondaryScoreUpdated);
    // Published before the load, so that SessionData finds this manager as soon as the template
    // arrives. IsInitialized below means that the first load was requested, not that it has
    // finished.
    _instance = this;
    LoadLevel(GameDataManager::CurrentLevel(), false);
    IsInitialized = true;
}

void LevelManager::LoadLevel(int32_t levelIndex, bool restarted) {
    LoadLevelSkipping(levelIndex, restarted, 0);
}

void LevelManager::LoadNextLevel() {
    // Counts from the index the session was made with, which includes skips: if 4 was requested
    // but 4 and 5 were skipped, the session holds 6 and the next is 7.
    LoadLevel(_currentSession.currentLevelIndex + 1, false);
}

void LevelManager::LoadLevelSkipping(int32_t levelIndex, bool restarted, int32_t skipped) {
    if (_levels.empty()) {
        return;
    }
    // Counts the failures in a row since LoadLevel. With three levels, the third failure arrives
    // here with 3 and stops; without this limit, a list with no usable template would be tried
    // endlessly.
    if (skipped >= static_cast<int32_t>(_levels.size())) {
        _loadPending = false;
        jv::Log::Error("No level of the level order has a usable mini-game template; no level is loaded");
        return;
    }
    // Stored before the request because OnTemplateLoaded and MakeSession read the record when the
    // template arrives.
    _currentLevelData = _levels[static_cast<size_t>(WrapIndex(levelIndex, static_cast<int64_t>(_levels.size())))];
    const size_t type = static_cast<size_t>(ToInt(_currentLevelData.MiniGameType()));
    const bool known = type < _miniGamePrefabs.MiniGamePrefabs.size();
    // A type beyond the end of the template list is handled like an empty key, and the level is
    // skipped.
    const AssetKey key = known ? _miniGamePrefabs.MiniGamePrefabs[type] : AssetKey{};
    if (!key.RuntimeKeyIsValid()) {
        jv::Log::Exception("Address of minigame is not valid");
        SkipLevel(levelIndex, _currentLevelData.LevelID(), skipped);
        return;
    }
    // Set before the request, so that a callback arriving at once is not overwritten. Until it is
    // cleared, restart clicks are ignored.
    _loadPending = true;
    jv::Assets::LoadAsync<jv::Template>(*this, key.runtimeKey,
                                        [this, levelIndex, restarted, skipped](const jv::LoadResult<jv::Template>& r) {
                                            OnTemplateLoaded(r.asset.get(), levelIndex, restarted, skipped);
                                        });
}

void LevelManager::SkipLevel(int32_t levelIndex, LevelIDs id, int32_t skipped) {
    SendNoMiniGameEvent(levelIndex, id);
    jv::Log::Exception("NO COMPATIBLE MINI GAME, ABORTING!!");
    // The next position counts as a fresh start even when the failed attempt was a restart.
    LoadLevelSkipping(levelIndex + 1, false, skipped + 1);
}

void LevelManager::OnTemplateLoaded(const jv::Template* loaded, int32_t levelIndex, bool restarted, int32_t skipped) {
    _loadPending = false;
    if (!loaded) {
        jv::Log::Error("Loading asset from reference was not succeded!");
        SkipLevel(levelIndex, _currentLevelData.LevelID(), skipped);
        return;
    }
    MiniGameManager* component = StoreLoadedTemplate(*loaded);
    if (!component) {
        SkipLevel(levelIndex, _currentLevelData.LevelID(), skipped);
        return;
    }
    _currentSession = MakeSession(levelIndex, component);
    _hasSession = true;
    // The callbacks remove themselves once they have fired; this clears those left by a level that
    // was abandoned before its start or finish, so neither is subscribed twice.
    UnsubscribeRunnerCallbacks();
    MiniGameSystemManager::MiniGameStarted.Subscribe(this, &LevelManager::OnMiniGameStartedCallback);
    MiniGameSystemManager::MiniGameFinished.Subscribe(this, &LevelManager::OnMiniGameFinishedCallback);
    // Raised after the session and subscriptions are in place, so a listener that starts the
    // mini-game right away reads the new record and its start is noticed.
    LevelDataLoaded.Raise(restarted);
    RequestInterstitialWhenOnline();
}

// Keeps the loaded template, and one inactive copy of it for the level view's mini-game.
MiniGameManager* LevelManager::StoreLoadedTemplate(const jv::Template& loaded) {
    if (jv::Object* previous = _loadedTemplateObject.Get()) {
        previous->Destroy();
    }
    // Kept by value, because the pointer behind this reference comes from the load result and is
    // not held after the callback.
    _loadedTemplate = loaded;
    jv::Object* holder = GetObject().Find("LoadedTemplate");
    if (!holder) {
        holder = &GetObject().AddChild("LoadedTemplate");
        // Switched off before the copy is created under it, so the copy does not become active in
        // the scene.
        holder->SetActive(false);
    }
    jv::Object& copy = _loadedTemplate.Instantiate(holder);
    _loadedTemplateObject = &copy;
    // Null when the copy has no MiniGameManager; the caller then skips the level.
    return copy.Get<MiniGameManager>();
}

PrivateSessionData LevelManager::MakeSession(int32_t levelIndex, MiniGameManager* component) const {
    PrivateSessionData record;
    record.minigameManagerPrefab = component;
    record.currentLevelIndex = levelIndex;
    record.miniGameLevelIndex = _currentLevelData.MiniGameLevel();
    record.currentLevelId = _currentLevelData.LevelID();
    record.miniGameType = _currentLevelData.MiniGameType();
    // Both scores start from the current totals and are kept up to date by the score handlers
    // below.
    record.score = GameDataManager::Score();
    record.secondaryScore = GameDataManager::SecondaryScore();
    // The label without the variant letter, "AC" for "ACa", is what the settings below are looked
    // up by, so all variants of a game share them.
    record.gameType = GameLabelOf(record.currentLevelId);
    record.isPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(record.gameType);
    record.isSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(record.gameType);
    record.isKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(record.gameType);
    record.gameDescription = GameConfig::GetMiniGameDescription(record.gameType);
    const GameDataClass* data = GameDataManager::GameData();
    const std::string firstPlayKey = kFirstPlayKeyPrefix + record.gameType;
    // Recorded per game label, for example under "MiniGamePlayed_AC", so playing any variant
    // counts. Without game data the game counts as not played.
    record.hasPlayedThisMiniGameBefore = data && data->Store().GetInt(firstPlayKey, 0) > 0;
    return record;
}

void LevelManager::RequestInterstitialWhenOnline() {
    if (!GameConfig::IsNoConnectionPopupActive()) {
        SdkBridge::Current().ShowInterstitialAd();
        return;
    }
    ConnectionCheckerManager* checker = GameManager::ConnectionCheckerManager();
    // A missing checker counts as being online, so the interstitial is requested without a wait.
    if (!checker || checker->CheckIsConnectionValid()) {
        if (checker) {
            checker->ClosePopup();
        }
        SdkBridge::Current().ShowInterstitialAd();
        return;
    }
    checker->OpenPopup();
    // Ends the wait of an earlier load, so that several loads while offline lead to one request,
    // not one each.
    jv::StopRoutine(_connectionWait);
    _connectionWait = jv::StartRoutine(*this, WaitUntilOnlineThenShowInterstitial(checker));
}

void LevelManager::OnMiniGameStartedCallback(MiniGameTypes) {
    SdkBridge::Current().TrackLevelStart();
    MiniGameSystemManager::MiniGameStarted.Unsubscribe(this, &LevelManager::OnMiniGameStartedCallback);
    LevelSessionStarted.Raise();
}

void LevelManager::OnMiniGameFinishedCallback(MiniGameTypes, const LevelCompletionPayload& payload) {
    SdkBridge::Current().TrackLevelEnd();
    // Unsubscribed before the event is raised: a listener may load the next level, which
    // subscribes this callback again, and removing it afterwards could take away the new
    // subscription.
    MiniGameSystemManager::MiniGameFinished.Unsubscribe(this, &LevelManager::OnMiniGameFinishedCallback);
    LevelSessionCompleted.Raise(payload);
}

void LevelManager::UnsubscribeRunnerCallbacks() {
    MiniGameSystemManager::MiniGameStarted.Unsubscribe(this, &LevelManager::OnMiniGameStartedCallback);
    MiniGameSystemManager::MiniGameFinished.Unsubscribe(this, &LevelManager::OnMiniGameFinishedCallback);
}

void LevelManager::OnLevelSessionCompleted(const LevelCompletionPayload&) {
    TutorialManager::HideHand();
    GameDataClass* data = GameDataManager::GameData();
    if (!_currentSession.hasPlayedThisMiniGameBefore && data) {
        // Only the store is updated. The session's flag keeps its value from load time, so
        // level-end code can still tell that this was the first play.
        data->Store().SetInt(kFirstPlayKeyPrefix + _currentSession.gameType, 1);
    }
}

void LevelManager::OnRestartLevelClicked() {
    if (_loadPending) {
        return;  // the level being loaded has not started; there is nothing to restart yet
    }
    // Raised while the session still describes the level being left; the reload then builds a new
    // record, with scores read afresh from GameDataManager.
    LevelRestarted.Raise();
    UnsubscribeRunnerCallbacks();
    LoadLevel(_currentSession.currentLevelIndex, true);
}

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() {
    OnRestartLevelClicked();
}

void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() {
    // The mini-game restarts itself, so this only announces it: no template is loaded, and the
    // session with its scores and subscriptions stays.
    LevelRestarted.Raise();
}

void LevelManager::OnMiniGameScored(int32_t amount, const Effects& effects) {
    // Added before the event is raised, so listeners already read the new total.
    _currentSession.score += amount;
    Scored.Raise(amount, effects);
}

void LevelManager::OnMiniGameSecondaryScored(int32_t amount, const Effects& effects) {
    _currentSession.secondaryScore += amount;
    SecondaryScored.Raise(amount, effects);
}

void LevelManager::OnRealScoreUpdated(int32_t change, const Effects& effects) {
    // Changes from outside the mini-game go into the same total but out on a separate event. From
    // 100, a scored 5 and then a change of -20 leave 85.
    _currentSession.score += change;
    NonMiniGameRelatedScoreUpdated.Raise(change, effects);
}

void LevelManager::OnRealSecondaryScoreUpdated(int32_t change, const Effects& effects) {
    _currentSession.secondaryScore += change;
    NonMiniGameRelatedSecondaryScoreUpdated.Raise(change, effects);
}

MiniGameTypes LevelManager::GetNextMiniGameType() const {
    if (_levels.empty()) {
        return MiniGameTypes{};
    }
    // After the last level this wraps round to the first. Only the order is read; template keys
    // are not consulted.
    const int32_t next = WrapIndex(_currentSession.currentLevelIndex + 1, static_cast<int64_t>(_levels.size()));
    return _levels[static_cast<size_t>(next)].MiniGameType();
}

int32_t LevelManager::FrontMicroGameNumber(int32_t moddedLevelIndex) const {
    // Expects the wrapped position, as ModdedLevelIndex gives it; a running index past the end of
    // the list would give -1.
    return NumberAt(_frontMicroGameNumbers, moddedLevelIndex);
}

int32_t LevelManager::EndMicroGameNumber(int32_t moddedLevelIndex) const {
    return NumberAt(_endMicroGameNumbers, moddedLevelIndex);
}

}  // namespace MiniGameSystem
