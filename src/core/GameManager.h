#pragma once
// The root of the game scene. Every manager of the core is a component on one of its children; the game
// manager starts them in a fixed order once the SDK reports remote configuration ready
// ("RConf_FetchingCompleted" with its success flag):
//   1. take the level order of the active remote values (fresh or cached, whatever the flag says), fill in
//      the built-in one when none is set;
//   2. subscribe to the level events before any manager, find the managers, initialise the game data and
//      the screen registry;
//   3. load the mini-game and micro-game template lists; when both loads are over, initialise the rest
//      and hand over to the level manager, which opens the saved level.
// Without the mini-game list, start-up stops with an error; without the micro-game list the game plays on
// without micro games. A second remote-configuration signal changes nothing.
//
// Afterwards it opens the level-end popup at each level's completion, and offers the level jump OnOpenLevel
// (0-based index into the ordered level list; a negative one logs "Level doesn't exists!").
//
// Class-wide accessors return the managers of the one game manager, or null while there is none.

#include <functional>
#include <memory>
#include <optional>

#include "core/LevelCompletionPayload.h"
#include "core/LevelData.h"
#include "core/SdkBridge.h"
#include "core/SoundManager.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

class AssetsManager;
class GameDataManager;
class UIManager;
class MiniGameSystemManager;
class MicroGameSystemManager;
class TutorialManager;
class LevelManager;
class RateUsManager;
class ConnectionCheckerManager;
class AnimationController;

struct GameManagerSettings {
    AssetKey miniGamesPrefabListAssetReference;
    AssetKey microGamesPrefabListAssetReference;
    LevelDataList levelManagerLevelList;
    SoundManagerSoundsList soundsList;  // one clip a SoundTypes value
};

class GameManager : public jv::Component {
public:
    explicit GameManager(GameManagerSettings settings);
    ~GameManager() override;

    static bool Initialized() { return _initialized; }
    static inline std::function<void(int32_t)> OnOpenLevel;

    static GameManager* Instance() { return _instance.Get(); }
    static MiniGameSystem::UIManager* UIManager();
    static MiniGameSystem::LevelManager* LevelManager();
    static MiniGameSystem::GameDataManager* GameDataManager();
    static MiniGameSystem::AssetsManager* AssetsManager();
    static MiniGameSystem::MiniGameSystemManager* MiniGameSystemManager();
    static MiniGameSystem::MicroGameSystemManager* MicroGameSystemManager();
    static MiniGameSystem::TutorialManager* TutorialManager();
    static MiniGameSystem::ConnectionCheckerManager* ConnectionCheckerManager();

    void SetLevelOrderAndInitialize(const std::any& boolObj);
    void OpenLevel(int32_t newIndex);
    void OnNextLevelClicked();
    void InitializeListeners();
    void DeInitializeListeners();

    // Back to the state at process start, for tests.
    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    void InitializeManagers();
    void RegisterToGamePlayEventsBeforeInitialization();
    void OnLevelSessionStarted() {}
    void OnLevelSessionCompleted(const LevelCompletionPayload& parameters);
    void StartListLoads();
    void OnMiniGameListLoaded(const MiniGamesPrefabList* list);
    void OnMicroGameListLoaded(const MicroGamesPrefabList* list);
    void RunRemainingInitializers();
    template <class T>
    T* FindManager() const;

    static inline jv::Ref<GameManager> _instance;
    static inline bool _initialized = false;

    GameManagerSettings _settings;
    std::optional<BusListenerId> _fetchListener;
    bool _managersInitialized = false;
    bool _miniGameLoadDone = false;
    bool _microGameLoadDone = false;
    bool _remainingInitialized = false;
    std::optional<MiniGamesPrefabList> _miniGamesPrefabList;

    jv::Ref<MiniGameSystem::AssetsManager> _assetsManager;
    jv::Ref<MiniGameSystem::GameDataManager> _gameDataManager;
    jv::Ref<MiniGameSystem::UIManager> _uIManager;
    jv::Ref<MiniGameSystem::MiniGameSystemManager> _miniGameSystemManager;
    jv::Ref<MiniGameSystem::MicroGameSystemManager> _microGameSystemManager;
    jv::Ref<MiniGameSystem::TutorialManager> _tutorialManager;
    jv::Ref<MiniGameSystem::LevelManager> _levelManager;
    jv::Ref<MiniGameSystem::RateUsManager> _rateUsManager;
    jv::Ref<MiniGameSystem::ConnectionCheckerManager> _connectionCheckerManager;
    jv::Ref<MiniGameSystem::SoundManager> _soundManager;
    std::unique_ptr<AnimationController> _animationController;
};

}  // namespace MiniGameSystem
