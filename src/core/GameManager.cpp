/*
 * Drives start-up as a chain of callbacks: the remote configuration signal leads to
 * InitializeManagers, which ends by requesting two template lists, and the callback that finds
 * both loads over starts the remaining managers. Boolean members latch each stage so that it runs
 * once, whichever list arrives first. The managers are held as Ref members, tested before use
 * since a scene may lack one. After start-up the class mostly forwards: level completion to the
 * UI, level jumps and next-level clicks to the level manager.
 */
#include "core/GameManager.h"

#include "core/AnimationController.h"
#include "core/AssetsManager.h"
#include "core/ConnectionCheckerManager.h"
#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/LevelManager.h"
#include "core/LevelSession.h"
#include "core/MicroGameSystemManager.h"
#include "core/MiniGameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/RateUsManager.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGameSystem {
namespace {

constexpr float kLevelJumpFinishDelaySeconds = 0.01f;
constexpr std::size_t kTweenCapacity = 800;  // tweens and sequences the engine makes room for
constexpr int kTargetFrameRate = 60;

}  // namespace

// The result is null in two cases: no game manager exists, or it exists but InitializeManagers has
// not yet filled in this member. The other accessors follow the same pattern, so callers test the
// result even when Instance() is set.
UIManager* GameManager::UIManager() {
    return _instance ? _instance->_uIManager.Get() : nullptr;
}

LevelManager* GameManager::LevelManager() {
    return _instance ? _instance->_levelManager.Get() : nullptr;
}

GameDataManager* GameManager::GameDataManager() {
    return _instance ? _instance->_gameDataManager.Get() : nullptr;
}

AssetsManager* GameManager::AssetsManager() {
    return _instance ? _instance->_assetsManager.Get() : nullptr;
}

MiniGameSystemManager* GameManager::MiniGameSystemManager() {
    return _instance ? _instance->_miniGameSystemManager.Get() : nullptr;
}

MicroGameSystemManager* GameManager::MicroGameSystemManager() {
    return _instance ? _instance->_microGameSystemManager.Get() : nullptr;
}

TutorialManager* GameManager::TutorialManager() {
    return _instance ? _instance->_tutorialManager.Get() : nullptr;
}

ConnectionCheckerManager* GameManager::ConnectionCheckerManager() {
    return _instance ? _instance->_connectionCheckerManager.Get() : nullptr;
}

// Clears only the static state. The stage flags belong to each GameManager object, so a fresh
// start also needs a new object.
void GameManager::ResetForTests() {
    _instance.Reset();
    _initialized = false;
    OnOpenLevel = nullptr;
}

GameManager::GameManager(GameManagerSettings settings) : _settings(std::move(settings)) {}

// Defined here because the header only forward-declares AnimationController, and destroying a
// unique_ptr to it needs the complete type.
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
    _instance = this;
    VibrationManager::Initialize();
    jv::Tweens::Reserve(kTweenCapacity);
    // Starts from the current settings so that Configure changes the frame rate and hands the
    // other fields back as they were.
    jv::ClockSettings clock = jv::Time::Settings();
    clock.targetFrameRate = kTargetFrameRate;
    jv::Time::Configure(clock);
    _fetchListener = SdkBridge::Current().AddListener(
        kRemoteConfigFetchedEvent, *this, [this](const std::any& data) { SetLevelOrderAndInitialize(data); });
}

// The active remote values are the fresh ones or, when the fetch failed or brought nothing new (both
// reported as no success), those cached by the last run: the level order is theirs either way, so that a
// saved level index names the same level from one start to the next.
void GameManager::SetLevelOrderAndInitialize(const std::any&) {
    // The listener is dropped at the first signal. This method is public and can also be called
    // directly, so _managersInitialized separately stops a second start-up.
    if (_fetchListener) {
        SdkBridge::Current().RemoveListener(kRemoteConfigFetchedEvent, *_fetchListener);
        _fetchListener.reset();
    }
    if (_managersInitialized) {
        return;
    }
    // The remote order has to be parsed before InitializeManagers, whose LevelOrderParse call
    // supplies the built-in order only when none is set.
    if (auto order = SdkBridge::Current().RemoteString("LevelOrder", std::nullopt)) {
        GameConfig::LevelOrderParser(*order);
    }
    InitializeManagers();
    InitializeListeners();
}

template <class T>
T* GameManager::FindManager() const {
    return GetObject().GetInChildren<T>(true);
}

void GameManager::InitializeManagers() {
    // Set before any other work, so a repeated SetLevelOrderAndInitialize call returns early even
    // if it comes while the managers are being started.
    _managersInitialized = true;
    GameConfig::LevelOrderParse();
    RegisterToGamePlayEventsBeforeInitialization();
    _animationController = std::make_unique<AnimationController>();
    // The namespace is spelled out because inside this class the plain name finds the accessor
    // function of the same name. AssetsManager::SetInstance below needs no prefix, since lookup
    // before "::" ignores functions.
    _assetsManager = FindManager<MiniGameSystem::AssetsManager>();
    _gameDataManager = FindManager<MiniGameSystem::GameDataManager>();
    _uIManager = FindManager<MiniGameSystem::UIManager>();
    _miniGameSystemManager = FindManager<MiniGameSystem::MiniGameSystemManager>();
    _microGameSystemManager = FindManager<MiniGameSystem::MicroGameSystemManager>();
    _tutorialManager = FindManager<MiniGameSystem::TutorialManager>();
    _levelManager = FindManager<MiniGameSystem::LevelManager>();
    _rateUsManager = FindManager<MiniGameSystem::RateUsManager>();
    _connectionCheckerManager = FindManager<MiniGameSystem::ConnectionCheckerManager>();
    _soundManager = FindManager<MiniGameSystem::SoundManager>();
    AssetsManager::SetInstance(_assetsManager.Get());
    // Game data comes before the UI: until its Initialize has run, the static getters of
    // GameDataManager return defaults such as a score of 0.
    if (_gameDataManager) {
        _gameDataManager->Initialize();
    }
    if (_uIManager) {
        _uIManager->Initialize();
    }
    StartListLoads();
}

void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
    LevelManager::LevelSessionCompleted.Subscribe(this, &GameManager::OnLevelSessionCompleted);
    LevelManager::LevelSessionStarted.Subscribe(this, &GameManager::OnLevelSessionStarted);
}

void GameManager::StartListLoads() {
    // Returning here also skips the micro-game load. Neither list arrives, so Initialized() stays
    // false.
    if (!_settings.miniGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
        jv::Log::Error("Address of mini games list is not valid");
        return;
    }
    jv::Assets::LoadAsync<MiniGamesPrefabList>(
        *this, _settings.miniGamesPrefabListAssetReference.runtimeKey,
        [this](const jv::LoadResult<MiniGamesPrefabList>& result) { OnMiniGameListLoaded(result.asset.get()); });
    if (!_settings.microGamesPrefabListAssetReference.RuntimeKeyIsValid()) {
        jv::Log::Error("Address of micro games list is not valid");
        // Counts the absent load as over; otherwise the gate in RunRemainingInitializers would
        // stay closed. The mini-game callback then carries start-up on.
        _microGameLoadDone = true;
        return;
    }
    jv::Assets::LoadAsync<MicroGamesPrefabList>(
        *this, _settings.microGamesPrefabListAssetReference.runtimeKey,
        [this](const jv::LoadResult<MicroGamesPrefabList>& result) { OnMicroGameListLoaded(result.asset.get()); });
}

void GameManager::OnMiniGameListLoaded(const MiniGamesPrefabList* list) {
    _miniGameLoadDone = true;
    if (!list) {
        jv::Log::Error("Loading asset from reference was not succeded!");
        return;  // without the mini-game list there is nothing to play: start-up stops here
    }
    // A copy is kept because the level manager receives the list later, possibly from the other
    // load's callback, when this pointer may no longer be valid.
    _miniGamesPrefabList = *list;
    if (_miniGameSystemManager) {
        _miniGameSystemManager->Initialize(*list);
    }
    RunRemainingInitializers();
}

// A null list is logged but still counts as a finished load, so start-up goes on with the
// micro-game manager left uninitialised.
void GameManager::OnMicroGameListLoaded(const MicroGamesPrefabList* list) {
    _microGameLoadDone = true;
    if (!list) {
        jv::Log::Error("Loading asset from reference was not succeded!");
    } else if (_microGameSystemManager) {
        _microGameSystemManager->Initialize(*list);
    }
    RunRemainingInitializers();
}

// Once both loads are over, and only with the mini-game list.
void GameManager::RunRemainingInitializers() {
    // Both callbacks end here. If the mini-game list arrives first, its call returns because
    // _microGameLoadDone is false, and the micro-game call passes; in the reverse order the
    // mini-game call passes.
    if (!_miniGameLoadDone || !_microGameLoadDone || !_miniGamesPrefabList || _remainingInitialized) {
        return;
    }
    _remainingInitialized = true;
    if (_tutorialManager) {
        _tutorialManager->Initialize();
    }
    if (_rateUsManager) {
        _rateUsManager->Initialize();
    }
    if (_soundManager) {
        _soundManager->Initialize(_settings.soundsList);
    }
    if (_connectionCheckerManager) {
        _connectionCheckerManager->Initialize();
    }
    // Set ahead of the level manager's Initialize, so code that runs while the first level opens
    // already sees Initialized() as true.
    _initialized = true;
    if (_levelManager) {
        _levelManager->Initialize(_settings.levelManagerLevelList.Levels, *_miniGamesPrefabList);
    }
}

void GameManager::InitializeListeners() {
    // The hook is static and can outlive this object, so it captures a Ref and tests it instead of
    // holding a bare this pointer.
    OnOpenLevel = [self = jv::Ref<GameManager>(this)](int32_t index) {
        if (self) {
            self->OpenLevel(index);
        }
    };
}

void GameManager::DeInitializeListeners() {
    // Calling an empty std::function throws std::bad_function_call, so callers must test
    // OnOpenLevel first.
    OnOpenLevel = nullptr;
}

void GameManager::OnLevelSessionCompleted(const LevelCompletionPayload& parameters) {
    if (_uIManager) {
        // The payload is copied into the std::any, and the popup must take it out as exactly
        // LevelCompletionPayload.
        _uIManager->ChangeToPopup(PopupTypes::LevelCompletePopup, std::any(parameters));
    }
}

void GameManager::OnNextLevelClicked() {
    if (_levelManager) {
        _levelManager->LoadNextLevel();
    }
}

void GameManager::OpenLevel(int32_t newIndex) {
    if (!_levelManager || _levelManager->Levels().empty()) {
        return;
    }
    if (newIndex < 0) {
        jv::Log::Error("Level doesn't exists!");
        return;
    }
    // The count is at least 1 here because an empty list returned above. With 5 levels, target 3
    // passes 2 to WrapIndex, and target 0 passes -1, which has to wrap to 4, the last level.
    const auto count = static_cast<int64_t>(_levelManager->Levels().size());
    // The running index becomes the level before the target, so that the next level is the target.
    _levelManager->SetCurrentLevelIndex(WrapIndex(static_cast<int64_t>(newIndex) - 1, count));
    // The index must be set before the running game is finished, since moving on starts from it.
    // With no game running only the index changes, and the target opens at the next LoadNextLevel.
    if (MiniGameManager* running = MiniGameSystemManager::CurrentMiniGameManager()) {
        running->FinishMiniGame(true, kLevelJumpFinishDelaySeconds);
    }
}

}  // namespace MiniGameSystem
