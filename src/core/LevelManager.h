#pragma once
// Turns the level order into the ordered level list and plays its levels one after another: it loads a
// level's mini-game template, makes the level's record, hands the template to the lifecycle runner
// (LevelDataLoaded) and relays the runner's start and finish as the level events the rest of the game
// listens to. It also reports level starts and ends to the SDK's level tracking and asks for the
// interstitial after each level load.
//
// Class-wide events, handlers in subscription order:
// - LevelDataLoaded(restarted): a level's template has loaded and its level record exists.
// - LevelSessionStarted(): the mini-game has finished activating.
// - LevelSessionCompleted(payload): the finished mini-game has been disposed.
// - LevelRestarted(): a restart.
// - Scored / SecondaryScored(amount, effects): a gain inside the mini-game (not yet saved).
// - NonMiniGameRelatedScoreUpdated / ...SecondaryScoreUpdated(amount, effects): an immediate, saved change.
//
// Session() is the read-only view of the level loaded last; before any level has loaded it describes no
// level (indices 0, empty label, no flags).
//
// Faults: a level whose template key is empty, whose template fails to load or has no MiniGameManager is
// logged and skipped; when a whole lap of the list has been skipped, loading stops with an error. A restart
// while a load is pending is ignored. The micro-game numbers are those of the order the list was built
// from, so a later remote order cannot make them run out of range.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelCompletionPayload.h"
#include "core/LevelData.h"
#include "core/LevelSession.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

namespace MiniGameSystem {

class LevelManager;

class SessionData {
public:
    MiniGameManager* MiniGameManagerPrefab() const { return Current().minigameManagerPrefab; }
    LevelIDs CurrentLevelID() const { return Current().currentLevelId; }
    int32_t CurrentLevelIndex() const { return Current().currentLevelIndex; }
    int32_t ModdedLevelIndex() const;
    MiniGameTypes MiniGameType() const { return Current().miniGameType.value_or(MiniGameTypes{}); }
    int32_t Score() const { return Current().score; }
    int32_t SecondaryScore() const { return Current().secondaryScore; }
    int32_t MiniGameLevelIndex() const { return Current().miniGameLevelIndex; }
    bool IsPrimaryMoneyBubbledLevel() const { return Current().isPrimaryMoneyBubbledLevel; }
    bool IsSecondaryMoneyBubbledLevel() const { return Current().isSecondaryMoneyBubbledLevel; }
    bool IsKeyUsingLevel() const { return Current().isKeyUsingLevel; }
    const std::string& GameDescription() const { return Current().gameDescription; }
    bool HasPlayedThisMiniGameBefore() const { return Current().hasPlayedThisMiniGameBefore; }
    const std::string& GameType() const { return Current().gameType; }
    // Counters that nothing sets: always 0.
    int32_t CurrentLevelSessionStartMoneyCount() const { return 0; }
    int32_t CurrentLevelSessionPlacedCount() const { return 0; }
    int32_t CurrentLevelSessionShreddedCount() const { return 0; }
    int32_t CurrentLevelSessionMoneysLeftCount() const { return 0; }
    bool HasSession() const;

private:
    const PrivateSessionData& Current() const;
};

class LevelManager : public jv::Component {
public:
    using Effects = std::vector<FeedbackType>;

    static inline jv::Event<bool> LevelDataLoaded;
    static inline jv::Event<> LevelSessionStarted;
    static inline jv::Event<const LevelCompletionPayload&> LevelSessionCompleted;
    static inline jv::Event<> LevelRestarted;
    static inline jv::Event<int32_t, const Effects&> Scored;
    static inline jv::Event<int32_t, const Effects&> SecondaryScored;
    static inline jv::Event<int32_t, const Effects&> NonMiniGameRelatedScoreUpdated;
    static inline jv::Event<int32_t, const Effects&> NonMiniGameRelatedSecondaryScoreUpdated;
    static inline bool IsInitialized = false;

    static const SessionData& Session();

    // `order` empty: GameConfig's level order.
    void Initialize(const std::vector<LevelData>& levelList, const MiniGamesPrefabList& miniGamesPrefabList,
                    std::optional<std::vector<LevelIDs>> order = std::nullopt);
    void LoadLevel(int32_t levelIndex, bool restarted);
    void LoadNextLevel();
    const std::vector<LevelData>& Levels() const { return _levels; }
    void SetCurrentLevelIndex(int32_t index) { _currentSession.currentLevelIndex = index; }
    MiniGameTypes GetNextMiniGameType() const;
    bool IsLoading() const { return _loadPending; }
    // The mini-game template of the level loaded last.
    const jv::Template& LoadedTemplate() const { return _loadedTemplate; }

    // The micro-game numbers of the level at this position of the level list: k names MicroGameTypes k - 1,
    // -1 none.
    int32_t FrontMicroGameNumber(int32_t moddedLevelIndex) const;
    int32_t EndMicroGameNumber(int32_t moddedLevelIndex) const;

    // Handlers.
    void OnRestartLevelClicked();
    void OnMiniGameScored(int32_t amount, const Effects& effects);
    void OnMiniGameSecondaryScored(int32_t amount, const Effects& effects);
    void OnMiniGameRestartedWithoutOwnRestartOption();
    void OnMiniGameRestartedWithHasOwnRestartOption();
    void OnRealScoreUpdated(int32_t change, const Effects& effects);
    void OnRealSecondaryScoreUpdated(int32_t change, const Effects& effects);
    void OnLevelSessionCompleted(const LevelCompletionPayload& payload);
    void OnMiniGameStartedCallback(MiniGameTypes type);
    void OnMiniGameFinishedCallback(MiniGameTypes type, const LevelCompletionPayload& payload);

    // Back to the state at process start, for tests.
    static void ResetForTests();

private:
    friend class SessionData;
    friend struct LevelManagerTestAccess;

    void LoadLevelSkipping(int32_t levelIndex, bool restarted, int32_t skipped);
    void SkipLevel(int32_t levelIndex, LevelIDs id, int32_t skipped);
    void OnTemplateLoaded(const jv::Template* loaded, int32_t levelIndex, bool restarted, int32_t skipped);
    MiniGameManager* StoreLoadedTemplate(const jv::Template& loaded);
    PrivateSessionData MakeSession(int32_t levelIndex, MiniGameManager* component) const;
    void RequestInterstitialWhenOnline();
    void UnsubscribeRunnerCallbacks();

    static inline jv::Ref<LevelManager> _instance;

    std::vector<LevelData> _levels;
    // The micro-game orders as they stood when the list was built: one number for each order entry.
    std::vector<int32_t> _frontMicroGameNumbers;
    std::vector<int32_t> _endMicroGameNumbers;
    MiniGamesPrefabList _miniGamePrefabs;
    LevelData _currentLevelData;
    PrivateSessionData _currentSession;
    bool _hasSession = false;
    bool _loadPending = false;
    jv::RoutineHandle _connectionWait;
    jv::Template _loadedTemplate;
    jv::Ref<jv::Object> _loadedTemplateObject;  // the inactive copy the level view's mini-game lives on
};

}  // namespace MiniGameSystem
