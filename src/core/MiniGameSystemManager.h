#pragma once
// Runs one mini-game at a time through its lifecycle. When the level manager has loaded a level
// (LevelDataLoaded), the runner instantiates the mini-game and takes it through these steps:
//    1. instantiated;                         8. vanished (level end reported);
//    2. optional 3D front micro game;          9. before-deactivation (camera cleared, overlays closed);
//    3. before-activation (mini-game active); 10. optional 2D end micro game;
//    4. optional 2D front micro game;         11. snapshot (0.5 s of game time);
//    5. activation completion;                12. after-deactivation (mini-game inactive);
//    6. started (MiniGameStarted);            13. optional 3D end micro game;
//    7. finishing (micro games closing,       14. disposed (MiniGameFinished with the payload).
//       finish delay, delayed closing);
// Each hand-over is an event or a one-shot handler. A restart disposes of the mini-game at any step
// (unless it has its own restart system) and leaves nothing of that attempt behind: its handlers, the
// pending snapshot, its open micro games (ended unpaid) and the second-chance listeners. Starting a
// mini-game while another is still running disposes of the old one first. A micro game that cannot be
// opened is logged and the flow goes on without it.
//
// The runner also applies the mini-games' render overrides over the defaults captured at Initialize,
// relays their score, key and restart events class-wide, measures gameplay time and pauses and resumes the
// running mini-game for the chest room.

#include <functional>
#include <memory>
#include <vector>

#include "core/BaseUI.h"
#include "core/GameTypes.h"
#include "core/LevelCompletionPayload.h"
#include "core/LevelData.h"
#include "core/MicroGameManager.h"
#include "core/MiniGameManager.h"
#include "core/RenderOverrides.h"
#include "core/SdkBridge.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scope.h"

namespace jv {
class Camera;
class Template;
}  // namespace jv

namespace MiniGameSystem {

struct MiniGameSystemManagerSettings {
    jv::Camera* transitionCamera = nullptr;  // shown between mini-games
    jv::Camera* snapshotCamera = nullptr;    // renders the still picture of a finished mini-game
    std::function<void(jv::Camera& snapshotCamera)> renderSnapshot;  // draws it once into the picture
};

class MiniGameSystemManager : public jv::Component {
public:
    using Effects = std::vector<FeedbackType>;

    explicit MiniGameSystemManager(MiniGameSystemManagerSettings settings = {}) : _settings(std::move(settings)) {}

    static inline jv::Event<MiniGameTypes> MiniGameStarted;
    static inline jv::Event<> MiniGameStartedWithHideRestartOption;
    static inline jv::Event<MiniGameTypes, const LevelCompletionPayload&> MiniGameFinished;
    static inline jv::Event<> MiniGameFinishedWithHideRestartOption;
    static inline jv::Event<> MiniGameRestartedWithoutOwnRestartOption;
    static inline jv::Event<> MiniGameRestartedWithHasOwnRestartOption;
    static inline jv::Event<int32_t, const Effects&> MiniGameScored;
    static inline jv::Event<int32_t, const Effects&> MiniGameSecondaryScored;
    static inline jv::Event<jv::vec3, jv::quat> MiniGameInGameKeyCollected;

    // The description overlay's restart, run when a paused mini-game resumes with it open; set by that overlay.
    static inline std::function<void()> RestartDescription;
    // The layer of the user interface, left out of the snapshot.
    static constexpr int kUiLayer = 5;

    static MiniGameManager* CurrentMiniGameManager() { return _currentMiniGameManager.Get(); }
    static RenderDefaults& DefaultRenderSettings();

    void Initialize(const MiniGamesPrefabList& list);
    void StartMiniGame(MiniGameTypes type, int32_t miniGameLevel, const jv::Template& miniGameTemplate, bool restarted);
    void DisposeMiniGame(bool isFinished, bool isSuccesful);
    void Snapshot(jv::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);
    void PauseMinigame(bool deactivateMinigame);
    void ResumeMinigame(bool activateMinigame);

    static void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& overrides);
    // Game-time seconds since the running mini-game started play; see the gameplay clock below.
    static float GetGameplayTime(bool reset, bool stopNow);
    // Takes the scene lighting as it stands now as the defaults; `sun` is the default sun's object, if any.
    static void CaptureDefaultRenderSettings(jv::Object* sun = nullptr);

    // Back to the state at process start, for tests.
    static void ResetForTests();

protected:
    void OnDestroy() override;

private:
    void OnLevelDataLoaded(bool restarted);
    void OnLevelSessionStarted();
    void OnLevelRestarted();
    void OnRestartedInternally();
    void OnMiniGameFinished(bool isSuccessful, const MiniGameManager::FinishParameters& parameters);
    void OnBeforeActivatedFinished(bool isRestarted);
    void OnAfterActivatedFinished();
    void OnClosingMiniGameSequenceStarted(bool isSuccessful);
    void OnDelayedClosingMiniGameSequenceStarted();
    void OnBeforeDeactivateFinished(bool restarted);
    void OnAfterDeactivateFinished(bool isSuccessful);
    void OnRewardedPopupOpening();
    void OnMiniGameScored(int32_t amount, const Effects& effects);
    void OnMiniGameSecondaryScored(int32_t amount, const Effects& effects);
    void OnMiniGameInGameKeyCollected(jv::vec3 position, jv::quat rotation);

    void SubscribeToMiniGame(MiniGameManager& instance);
    void UnsubscribeFromMiniGame(MiniGameManager& instance);
    void CompleteActivation(bool isRestarted);
    void BindSecondChance(MiniGameManager& instance);
    void UnbindSecondChance(MiniGameManager& instance);
    void TakeSnapshotStep();
    void RestoreDefaultRenderSettings();
    static void ApplySun(jv::Object* sun);
    static void ApplyFog(const ILightAndShadowSettingsOverridable& o);
    void SetTransitionCameraShown(bool shown);
    void FreezeGameplayClock();
    // The front (or end) micro-game type of the running level: its number - 1, -2 for none.
    int32_t MicroGameTypeAt(bool front) const;
    bool ShouldOpen(bool inside, int32_t microType) const;
    // Opens the micro game and runs `then` once, when it has finished or cannot be opened.
    void OpenMicroGameThen(int32_t microType, std::function<void(MicroGameManager*)> onStarted,
                           std::function<void()> then);
    void ReleaseAttempt();

    static inline jv::Ref<MiniGameSystemManager> _instance;
    static inline jv::Ref<MiniGameManager> _currentMiniGameManager;

    MiniGameSystemManagerSettings _settings;
    MiniGamesPrefabList _prefabs;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
    int32_t _miniGameLevelIndex = 0;
    float _gamePlayStartTime = 0.0f;
    float _gamePlayTime = 0.0f;
    bool _gamePlayTimeSentOnThisGameplay = false;
    bool _isSuccessful = false;
    jv::ScopeId _miniGameScope = jv::kGlobalScope;
    std::optional<BusListenerId> _rewardedListener;
    // Undo actions for what the running attempt is waiting on (one-shot handlers, the snapshot delay).
    std::vector<std::function<void()>> _attemptReleases;
};

}  // namespace MiniGameSystem
