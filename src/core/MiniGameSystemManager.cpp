/*
 * Runs one mini-game at a time through instantiation, activation, play, closing, a still picture
 * and disposal. Control moves by events: a step calls a method on the mini-game, whose event
 * brings control back here for the next step. Micro games can be slotted in before and after play,
 * and the step behind them waits through OpenMicroGameThen. Waits that could outlast an attempt
 * leave a release in _attemptReleases, which disposal runs. Two pieces of state span the steps:
 * the captured default lighting, on which each mini-game's overrides are laid, and the gameplay
 * clock, which restarts at each activation.
 */
#include "core/MiniGameSystemManager.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/MicroGameSystemManager.h"
#include "core/ScreenEvents.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace MiniGameSystem {
namespace {

constexpr float kSnapshotSeconds = 0.5f;                  // game time the still picture stays before the mini-game goes
constexpr float kOpaqueBlackTolerance = 9.99999944e-11f;  // squared distance from (0, 0, 0, 1)
// Differs from -1, which MicroGameTypeAt yields for a stored number of 0.
constexpr int kNoMicroGame = -2;

float GameTime() {
    return static_cast<float>(jv::Time::Now());
}

// The tolerance is a squared distance of about 1e-10, so channels may be off by roughly 0.00001 in
// total. Black with alpha 0 has a squared distance of 1 and does not match; neither does a red of
// 0.01, at 0.0001.
bool IsOpaqueBlack(jv::vec4 colour) {
    const jv::vec4 difference = colour - jv::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    return glm::dot(difference, difference) < kOpaqueBlackTolerance;
}

MicroGameSystemManager* Micro() {
    return GameManager::MicroGameSystemManager();
}

}  // namespace

// A function-local static, built at first use, so that static callers such as
// OpenLightAndShadowSettingsOverridedPrefab reach it without a runner.
RenderDefaults& MiniGameSystemManager::DefaultRenderSettings() {
    static RenderDefaults defaults;
    return defaults;
}

// Takes whatever lighting is active now as the default. It must run before a mini-game applies its
// overrides, or those would become the values restored after every level.
void MiniGameSystemManager::CaptureDefaultRenderSettings(jv::Object* sun) {
    DefaultRenderSettings() = {jv::SceneDrawer::Lighting(), sun};
    RenderQuality::Reset();
}

void MiniGameSystemManager::ResetForTests() {
    _instance.Reset();
    _currentMiniGameManager.Reset();
    DefaultRenderSettings() = {};
}

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& list) {
    // The static functions, GetGameplayTime among them, find the runner through this reference.
    _instance = this;
    _prefabs = list;
    CaptureDefaultRenderSettings();
    LevelManager::LevelDataLoaded.Subscribe(this, &MiniGameSystemManager::OnLevelDataLoaded);
    LevelManager::LevelRestarted.Subscribe(this, &MiniGameSystemManager::OnLevelRestarted);
    LevelManager::LevelSessionStarted.Subscribe(this, &MiniGameSystemManager::OnLevelSessionStarted);
}

void MiniGameSystemManager::OnLevelDataLoaded(bool) {
    // The restart flag is not passed on: activation and every open check run with restarted = false.
    const SessionData& record = LevelManager::Session();
    const MiniGameSystem::LevelManager* levels = GameManager::LevelManager();
    if (!levels) {
        return;
    }
    StartMiniGame(record.MiniGameType(), record.MiniGameLevelIndex(), levels->LoadedTemplate(), false);
}

// The type argument is ignored; later steps ask the instantiated mini-game for its type. The
// method returns before the mini-game is active when a micro game has to come first.
void MiniGameSystemManager::StartMiniGame(MiniGameTypes, int32_t miniGameLevel, const jv::Template& miniGameTemplate,
                                          bool restarted) {
    if (_currentMiniGameManager) {
        DisposeMiniGame(false, false);  // never two instances side by side
    }
    _miniGameLevelIndex = miniGameLevel;
    jv::Object& root = miniGameTemplate.Instantiate(&GetObject());
    _miniGameScope = jv::Scopes::Create();
    // The scope is set before the first lifecycle step, so that what the mini-game hosts under it
    // ends when DisposeMiniGame releases the scope.
    root.SetScope(_miniGameScope);
    MiniGameManager* instance = root.Get<MiniGameManager>();
    if (!instance) {
        root.Destroy();
        return;
    }
    _currentMiniGameManager = instance;
    // Must come before the first step: BeforeActivationMiniGame raises its event inside the call,
    // and without a subscriber the level would stop there.
    SubscribeToMiniGame(*instance);
    const int32_t front = MicroGameTypeAt(true);
    if (ShouldOpen(false, front)) {
        auto onStarted = [this](MicroGameManager* micro) {
            // Only a three-dimensional micro game replaces the transition camera. For a
            // two-dimensional one it stays, since the mini-game's own camera is not in use until
            // OnBeforeActivatedFinished.
            if (micro && !micro->Is2DGame()) {
                SetTransitionCameraShown(false);
            }
        };
        auto then = [this, restarted] {
            // Looked up again instead of captured, because the mini-game may have been disposed of
            // while the micro game was open.
            if (MiniGameManager* running = CurrentMiniGameManager()) {
                running->BeforeActivationMiniGame(_miniGameLevelIndex, restarted);
            }
        };
        OpenMicroGameThen(front, onStarted, then);
        return;
    }
    instance->BeforeActivationMiniGame(_miniGameLevelIndex, restarted);
}

// Each subscription here needs its twin in UnsubscribeFromMiniGame; DisposeMiniGame relies on that
// to cut the mini-game off before destroying it.
void MiniGameSystemManager::SubscribeToMiniGame(MiniGameManager& instance) {
    instance.RestartedInternally.Subscribe(this, &MiniGameSystemManager::OnRestartedInternally);
    instance.ClosingMiniGameSequenceFinished.Subscribe(this, &MiniGameSystemManager::OnMiniGameFinished);
    instance.BeforeActivatedFinished.Subscribe(this, &MiniGameSystemManager::OnBeforeActivatedFinished);
    instance.AfterActivatedFinished.Subscribe(this, &MiniGameSystemManager::OnAfterActivatedFinished);
    instance.ClosingMiniGameSequenceStarted.Subscribe(this, &MiniGameSystemManager::OnClosingMiniGameSequenceStarted);
    instance.DelayedClosingMiniGameSequenceStarted.Subscribe(
        this, &MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted);
    instance.BeforeDeactivateFinished.Subscribe(this, &MiniGameSystemManager::OnBeforeDeactivateFinished);
    instance.AfterDeactivateFinished.Subscribe(this, &MiniGameSystemManager::OnAfterDeactivateFinished);
    instance.RewardedPopupOpening.Subscribe(this, &MiniGameSystemManager::OnRewardedPopupOpening);
    instance.Scored.Subscribe(this, &MiniGameSystemManager::OnMiniGameScored);
    instance.SecondaryScored.Subscribe(this, &MiniGameSystemManager::OnMiniGameSecondaryScored);
    instance.InGameKeyCollected.Subscribe(this, &MiniGameSystemManager::OnMiniGameInGameKeyCollected);
}

void MiniGameSystemManager::UnsubscribeFromMiniGame(MiniGameManager& instance) {
    instance.RestartedInternally.Unsubscribe(this, &MiniGameSystemManager::OnRestartedInternally);
    instance.ClosingMiniGameSequenceFinished.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameFinished);
    instance.BeforeActivatedFinished.Unsubscribe(this, &MiniGameSystemManager::OnBeforeActivatedFinished);
    instance.AfterActivatedFinished.Unsubscribe(this, &MiniGameSystemManager::OnAfterActivatedFinished);
    instance.ClosingMiniGameSequenceStarted.Unsubscribe(this, &MiniGameSystemManager::OnClosingMiniGameSequenceStarted);
    instance.DelayedClosingMiniGameSequenceStarted.Unsubscribe(
        this, &MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted);
    instance.BeforeDeactivateFinished.Unsubscribe(this, &MiniGameSystemManager::OnBeforeDeactivateFinished);
    instance.AfterDeactivateFinished.Unsubscribe(this, &MiniGameSystemManager::OnAfterDeactivateFinished);
    instance.RewardedPopupOpening.Unsubscribe(this, &MiniGameSystemManager::OnRewardedPopupOpening);
    instance.Scored.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameScored);
    instance.SecondaryScored.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameSecondaryScored);
    instance.InGameKeyCollected.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameInGameKeyCollected);
}

// Level data stores the number one higher than the type: number 3 gives type 2, and number 0 gives
// -1. The modded level index selects the entry, for the front or the end of the level.
int32_t MiniGameSystemManager::MicroGameTypeAt(bool front) const {
    const MiniGameSystem::LevelManager* levels = GameManager::LevelManager();
    if (!levels) {
        return kNoMicroGame;
    }
    const int32_t index = LevelManager::Session().ModdedLevelIndex();
    return (front ? levels->FrontMicroGameNumber(index) : levels->EndMicroGameNumber(index)) - 1;
}

// A true answer also means that the micro-game system and a current mini-game exist, which
// OpenMicroGameThen takes for granted. The restarted argument is fixed to false for both checks.
bool MiniGameSystemManager::ShouldOpen(bool inside, int32_t microType) const {
    MicroGameSystemManager* micro = Micro();
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!micro || !instance) {
        return false;
    }
    const std::string& label = LevelManager::Session().GameType();
    const bool rewarded = instance->IsRewardedObjectsValid();
    const int32_t prize = instance->ObjectPrizeForRewardedObjectPopupWithMoney();
    return inside ? micro->CheckMicroGameShouldOpenInsideOfMinigamesActivation(instance->GameType(), microType, false,
                                                                               label, rewarded, prize)
                  : micro->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(instance->GameType(), microType, false,
                                                                                label, rewarded, prize);
}

// Opens a micro game and runs then exactly once, when a micro game finishes or this one proves
// unavailable, unless the attempt is released first. Call it only after ShouldOpen has returned
// true. An empty onStarted is allowed and adds no started subscription.
void MiniGameSystemManager::OpenMicroGameThen(int32_t microType, std::function<void(MicroGameManager*)> onStarted,
                                              std::function<void()> then) {
    // The flag and both ids are shared, because finish is built before the ids exist and the
    // release below needs the same ones.
    auto done = std::make_shared<bool>(false);
    auto startedId = std::make_shared<jv::SubscriptionId>(0);
    auto finishedId = std::make_shared<jv::SubscriptionId>(0);
    auto finish = [done, startedId, finishedId, then] {
        if (*done) {
            return;
        }
        *done = true;
        MicroGameSystemManager::MicroGameStarted.Unsubscribe(*startedId);
        MicroGameSystemManager::MicroGameFinished.Unsubscribe(*finishedId);
        then();
    };
    if (onStarted) {
        *startedId = MicroGameSystemManager::MicroGameStarted.SubscribeOnce(*this, onStarted);
    }
    *finishedId = MicroGameSystemManager::MicroGameFinished.SubscribeOnce(*this, [finish](bool) { finish(); });
    // Setting the flag matters as much as unsubscribing: onUnavailable may arrive after disposal,
    // and finish must then do nothing.
    _attemptReleases.push_back([done, startedId, finishedId] {
        *done = true;
        MicroGameSystemManager::MicroGameStarted.Unsubscribe(*startedId);
        MicroGameSystemManager::MicroGameFinished.Unsubscribe(*finishedId);
    });
    MicroGameCallbacks callbacks;
    callbacks.onUnavailable = [finish] {
        jv::Log::Warning("A micro game of the level could not be opened; the level goes on without it");
        finish();
    };
    // Comes last, so that a start or finish reported during this call already has its subscribers.
    Micro()->InstantiateMicroGame(*CurrentMiniGameManager(), microType, callbacks);
}

void MiniGameSystemManager::OnBeforeActivatedFinished(bool isRestarted) {
    MiniGameManager* instance = CurrentMiniGameManager();
    // The mini-game is shown and its camera set before the check, because an inside micro game
    // runs while the mini-game is already on screen.
    instance->GetObject().SetActive(true);
    SdkBridge::Current().SetActiveCamera(instance->MiniGameCamera());
    const int32_t front = MicroGameTypeAt(true);
    if (ShouldOpen(true, front)) {
        OpenMicroGameThen(front, nullptr, [this, isRestarted] { CompleteActivation(isRestarted); });
        return;
    }
    CompleteActivation(isRestarted);
}

// Reached directly or after a micro game has finished, hence the check for a mini-game that has
// gone in between.
void MiniGameSystemManager::CompleteActivation(bool isRestarted) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) {
        return;
    }
    if (MicroGameSystemManager* micro = Micro()) {
        micro->OpenStayingOpenMicroGames(*instance, isRestarted);
    }
    if (UIManager* ui = GameManager::UIManager()) {
        if (LevelManager::Session().IsPrimaryMoneyBubbledLevel()) {
            ui->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
        }
        if (LevelManager::Session().IsSecondaryMoneyBubbledLevel()) {
            ui->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
        }
    }
    // The clock starts just before AfterActivationMiniGame, so time spent in a front micro game
    // does not count as play, while play begun in the hook does.
    _gamePlayTimeSentOnThisGameplay = false;
    _gamePlayTime = 0.0f;
    _gamePlayStartTime = GameTime();
    instance->AfterActivationMiniGame();
    // Listeners run inside AfterActivationMiniGame and may have replaced the mini-game, so the
    // pointer is compared before it is used. Only a mini-game with a fail screen gets the
    // second-chance handlers.
    if (instance == CurrentMiniGameManager() && instance->HasFailScreen()) {
        BindSecondChance(*instance);
    }
}

void MiniGameSystemManager::BindSecondChance(MiniGameManager& instance) {
    _rewardedListener = SdkBridge::Current().AddListener(
        kRewardedResultEvent, instance,
        [target = &instance](const std::any& data) { target->OnRewardedAdWatched(data); });
    RewardedOptionPopupEvents::WatchRewardedButtonClicked.Subscribe(&instance, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupEvents::NoThanksClicked.Subscribe(&instance, &MiniGameManager::OnNoThanksPressed);
}

// Runs for each disposed mini-game, including those without a fail screen. The listener id is
// optional for that reason, and is reset so it is not removed twice.
void MiniGameSystemManager::UnbindSecondChance(MiniGameManager& instance) {
    if (_rewardedListener) {
        SdkBridge::Current().RemoveListener(kRewardedResultEvent, *_rewardedListener);
        _rewardedListener.reset();
    }
    RewardedOptionPopupEvents::WatchRewardedButtonClicked.Unsubscribe(&instance, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupEvents::NoThanksClicked.Unsubscribe(&instance, &MiniGameManager::OnNoThanksPressed);
}

void MiniGameSystemManager::OnAfterActivatedFinished() {
    MiniGameManager* instance = CurrentMiniGameManager();
    // The transition camera has covered the change since the previous level; it goes only once the
    // mini-game is active.
    SetTransitionCameraShown(false);
    MiniGameStarted.Raise(instance->GameType());
    if (instance->HideRestartButton()) {
        MiniGameStartedWithHideRestartOption.Raise();
    }
}

void MiniGameSystemManager::OnLevelSessionStarted() {
    SdkBridge::Current().TrackLevelStart();
}

// First of two closing rounds: this one comes at the moment of the finish, the other after the
// finish delay.
void MiniGameSystemManager::OnClosingMiniGameSequenceStarted(bool) {
    if (MicroGameSystemManager* micro = Micro()) {
        micro->CloseMicroGamesOnMiniGameFinish();
    }
}

void MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted() {
    MicroGameSystemManager* micro = Micro();
    // Runs once no micro game is left open. It captures nothing and looks the mini-game up, which
    // may have been disposed of by then.
    auto vanish = [] {
        if (MiniGameManager* running = CurrentMiniGameManager()) {
            running->VanishMinigame();
        }
    };
    if (!micro) {
        vanish();
        return;
    }
    // Subscribed before the closing call, since the event may be raised inside it; subscribing
    // afterwards could leave the level waiting for good.
    const jv::SubscriptionId id = MicroGameSystemManager::AllMicroGamesFinished.SubscribeOnce(*this, vanish);
    _attemptReleases.push_back([id] { MicroGameSystemManager::AllMicroGamesFinished.Unsubscribe(id); });
    micro->CloseMicroGamesOnMiniGameDelayedFinish();
}

void MiniGameSystemManager::OnMiniGameFinished(bool, const MiniGameManager::FinishParameters&) {
    // Frozen before the level end is tracked, so that deactivation, end micro games and the still
    // picture add no gameplay time.
    FreezeGameplayClock();
    SdkBridge::Current().TrackLevelEnd();
    CurrentMiniGameManager()->BeforeDeactivateMiniGame();
}

void MiniGameSystemManager::OnBeforeDeactivateFinished(bool) {
    SdkBridge::Current().SetActiveCamera(nullptr);
    if (UIManager* ui = GameManager::UIManager()) {
        ui->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
        ui->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
    const int32_t end = MicroGameTypeAt(false);
    // An inside micro game at the end runs before the still picture is taken, while the
    // mini-game's object is still active.
    if (ShouldOpen(true, end)) {
        OpenMicroGameThen(
            end, [](MicroGameManager*) {}, [this] { TakeSnapshotStep(); });
        return;
    }
    TakeSnapshotStep();
}

void MiniGameSystemManager::TakeSnapshotStep() {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) {
        return;
    }
    Snapshot(instance->MiniGameCamera(), false, [this] {
        // The transition camera comes on before AfterDeactivateMinigame switches the mini-game
        // off, its camera included if that sits under the same root.
        SetTransitionCameraShown(true);
        if (MiniGameManager* running = CurrentMiniGameManager()) {
            running->AfterDeactivateMinigame();
        }
    });
}

// Copies the view of the target camera to the snapshot camera, renders it once if a renderer is
// set, and calls onComplete at once or after kSnapshotSeconds. Without either camera the picture
// is skipped, but onComplete still runs, so the level goes on.
void MiniGameSystemManager::Snapshot(jv::Camera* targetCamera, bool isInstant, std::function<void()> onComplete) {
    jv::Camera* snapshot = _settings.snapshotCamera;
    if (snapshot && targetCamera) {
        snapshot->GetObject().SetPosition(targetCamera->GetObject().Position());
        snapshot->GetObject().SetRotation(targetCamera->GetObject().Rotation());
        const jv::CameraSettings& from = targetCamera->settings;
        // Starts from the snapshot camera's own settings, so fields not copied below keep their
        // values.
        jv::CameraSettings copied = snapshot->settings;
        copied.clear = from.clear;
        copied.clearColour = from.clearColour;
        copied.nearClip = from.nearClip;
        copied.farClip = from.farClip;
        copied.orthographic = from.orthographic;
        copied.orthographicSize = from.orthographicSize;
        copied.fieldOfView = from.fieldOfView;
        // Clears the interface layer's bit and keeps the rest: if that layer were 2, a mask of
        // binary 1111 would become 1011.
        copied.cullingMask = from.cullingMask & ~(1u << kUiLayer);
        snapshot->settings = copied;
        snapshot->SetEnabled(true);
        if (_settings.renderSnapshot) {
            _settings.renderSnapshot(*snapshot);
        }
    }
    auto complete = [snapshot, onComplete = std::move(onComplete)] {
        if (snapshot) {
            snapshot->SetEnabled(false);
        }
        onComplete();
    };
    if (isInstant) {
        complete();
        return;
    }
    const jv::TweenId id = jv::Tweens::DelayedCall(*this, kSnapshotSeconds, complete).Id();
    // A restart during the wait must cancel the call, or it would deactivate the mini-game of the
    // next attempt.
    _attemptReleases.push_back([id] { jv::Tweens::Cancel(id); });
}

void MiniGameSystemManager::OnAfterDeactivateFinished(bool isSuccessful) {
    // Kept in a member because disposal may wait for the end micro game, long after this event has
    // passed.
    _isSuccessful = isSuccessful;
    const int32_t end = MicroGameTypeAt(false);
    if (ShouldOpen(false, end)) {
        OpenMicroGameThen(end, nullptr, [this] { DisposeMiniGame(true, _isSuccessful); });
        return;
    }
    DisposeMiniGame(true, isSuccessful);
}

// Ends the current mini-game; without one it does nothing. Only isFinished makes it announce the
// end, so a restart or a replacement passes false and isSuccesful then reaches nobody.
void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) {
        return;
    }
    // Cutting every connection comes before Destroy, so that neither an event nor a pending wait
    // reaches a mini-game being taken down.
    UnsubscribeFromMiniGame(*instance);
    UnbindSecondChance(*instance);
    ReleaseAttempt();
    instance->ReleaseAttempt();
    RestoreDefaultRenderSettings();
    // The type, the restart flag and the payload are read here, while the mini-game still exists,
    // for the events raised after its destruction.
    const MiniGameTypes type = instance->GameType();
    const bool hideRestart = instance->HideRestartButton();
    const LevelCompletionPayload payload{isSuccesful, false, instance->GetAttributeLevels(), instance->EndGameScore(),
                                         instance->GainScoreFeedbackTypes()};
    instance->GetObject().Destroy();
    jv::Scopes::Release(_miniGameScope);
    _miniGameScope = jv::kGlobalScope;
    // Cleared before the raise: a listener that starts the next level at once must find no current
    // mini-game, or StartMiniGame would dispose again.
    _currentMiniGameManager.Reset();
    if (isFinished) {
        MiniGameFinished.Raise(type, payload);
        if (hideRestart) {
            MiniGameFinishedWithHideRestartOption.Raise();
        }
    }
}

// The list is moved out first, so a release that adds or releases entries cannot disturb the loop.
// Entries stay listed after their wait is over, so a release must tolerate a wait that has already
// ended.
void MiniGameSystemManager::ReleaseAttempt() {
    auto releases = std::move(_attemptReleases);
    _attemptReleases.clear();
    for (auto& release : releases) {
        release();
    }
}

void MiniGameSystemManager::RestoreDefaultRenderSettings() {
    const RenderDefaults& defaults = DefaultRenderSettings();
    jv::LightingSettings& active = jv::SceneDrawer::Lighting();
    SkyLook::From(defaults.lighting).ApplyTo(active);
    // The sun is held by a reference that may be empty; only its direction is then restored,
    // below.
    if (jv::Object* sun = defaults.sun.Get()) {
        sun->SetActive(true);
    }
    active.ambientMode = defaults.lighting.ambientMode;
    active.toSun = defaults.lighting.toSun;
    active.fogMode = defaults.lighting.fogMode;
    active.fogColour = defaults.lighting.fogColour;
    active.fogStart = defaults.lighting.fogStart;
    active.fogEnd = defaults.lighting.fogEnd;
    active.fogDensity = defaults.lighting.fogDensity;
}

// Lays a mini-game's overrides over the captured defaults, not over the active values, so repeated
// calls give the same result. It runs twice during activation and again from ResumeMinigame.
void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& o) {
    const jv::LightingSettings& defaults = DefaultRenderSettings().lighting;
    jv::LightingSettings& active = jv::SceneDrawer::Lighting();
    (o.Skybox() ? *o.Skybox() : SkyLook::From(defaults)).ApplyTo(active);
    ApplySun(o.SunSource());
    active.ambientMode = o.UseSkyboxAsEnvironmentLightning() ? jv::AmbientMode::Gradient : jv::AmbientMode::Flat;
    // Opaque black stands for no choice and takes the default. Black with another alpha is used as
    // given.
    active.ambientFlat = IsOpaqueBlack(o.AmbientColor()) ? defaults.ambientFlat : jv::vec3(o.AmbientColor());
    if (o.Cubemap()) {
        active.reflection = *o.Cubemap();
    } else {
        // Without a cubemap of its own, a mini-game gets the default reflection or none at all.
        active.reflection = o.UseDefaultCubeMap() ? defaults.reflection : 0.0f;
    }
    RenderQuality::SetLevelShadowDistance(o.UseCustomShadowDistance() ? o.CustomShadowDistance()
                                                                      : defaults.shadowDistance);
    ApplyFog(o);
}

void MiniGameSystemManager::ApplySun(jv::Object* sun) {
    const RenderDefaults& defaults = DefaultRenderSettings();
    jv::Object* defaultSun = defaults.sun.Get();
    jv::LightingSettings& active = jv::SceneDrawer::Lighting();
    // No sun of its own: the default direction returns and the default sun object is switched on
    // again, in case an earlier mini-game had switched it off.
    if (!sun) {
        active.toSun = defaults.lighting.toSun;
        if (defaultSun) {
            defaultSun->SetActive(true);
        }
        return;
    }
    // The lighting wants the direction towards the sun: a sun facing (0, -1, 0) gives (0, 1, 0).
    active.toSun = -sun->Forward();  // the sun shines along its forward axis
    // A mini-game may name the default sun as its own; it must then stay on.
    if (defaultSun && defaultSun != sun) {
        defaultSun->SetActive(false);
    }
}

void MiniGameSystemManager::ApplyFog(const ILightAndShadowSettingsOverridable& o) {
    const jv::LightingSettings& defaults = DefaultRenderSettings().lighting;
    jv::LightingSettings& active = jv::SceneDrawer::Lighting();
    // One flag decides for all fog values together, so a mini-game's fog colour is never mixed
    // with the default distances.
    const bool own = o.UseFog();
    active.fogMode = own ? o.GetFogMode() : defaults.fogMode;
    active.fogColour = own ? jv::vec3(o.FogColor()) : defaults.fogColour;
    active.fogStart = own ? o.FogStart() : defaults.fogStart;
    active.fogEnd = own ? o.FogEnd() : defaults.fogEnd;
    active.fogDensity = own ? o.FogStrength() : defaults.fogDensity;
}

void MiniGameSystemManager::OnRestartedInternally() {
    // The mini-game decides which event goes out. The same flag makes OnLevelRestarted keep the
    // instance instead of disposing of it.
    if (CurrentMiniGameManager()->HasOwnRestartSystem()) {
        MiniGameRestartedWithHasOwnRestartOption.Raise();
    } else {
        MiniGameRestartedWithoutOwnRestartOption.Raise();
    }
}

void MiniGameSystemManager::OnLevelRestarted() {
    FreezeGameplayClock();
    MiniGameManager* instance = CurrentMiniGameManager();
    if (instance && !instance->HasOwnRestartSystem()) {
        if (MicroGameSystemManager* micro = Micro()) {
            // Open micro games and loads under way are dropped while the mini-game they were
            // opened for still exists.
            micro->DiscardOpenMicroGames();
        }
        // With isFinished false no MiniGameFinished is raised, so the abandoned attempt is not
        // reported as an ended level.
        DisposeMiniGame(false, true);
    }
}

void MiniGameSystemManager::OnRewardedPopupOpening() {
    // Notes the time without freezing the clock, because a second chance may lead back into play.
    if (!_gamePlayTimeSentOnThisGameplay) {
        _gamePlayTime = GameTime() - _gamePlayStartTime;
    }
}

// The first call wins until CompleteActivation clears the flag: play begun at 100 s and finished
// at 130 s stores 30 s, and a restart at 140 s leaves it at 30.
void MiniGameSystemManager::FreezeGameplayClock() {
    if (!_gamePlayTimeSentOnThisGameplay) {
        _gamePlayTime = GameTime() - _gamePlayStartTime;
        _gamePlayTimeSentOnThisGameplay = true;
    }
}

// Returns gameplay seconds, or 0 without a runner. With both flags false it measures up to now and
// does not freeze the clock.
float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
    MiniGameSystemManager* runner = _instance.Get();
    if (!runner) {
        return 0.0f;
    }
    // A caller that wants the clock stopped gets the stored value if it has stopped already, so
    // asking again cannot lengthen it.
    if (stopNow && runner->_gamePlayTimeSentOnThisGameplay) {
        return runner->_gamePlayTime;
    }
    if (stopNow) {
        runner->_gamePlayTimeSentOnThisGameplay = true;
    }
    runner->_gamePlayTime = GameTime() - runner->_gamePlayStartTime;
    // Despite its name, reset leaves the start time alone: it marks the clock as stopped after
    // measuring. The start moves only in CompleteActivation.
    if (reset) {
        runner->_gamePlayTimeSentOnThisGameplay = true;
    }
    return runner->_gamePlayTime;
}

// Passed on as the runner's own event, so listeners need not follow each new mini-game instance.
// The secondary score and the key below work the same way.
void MiniGameSystemManager::OnMiniGameScored(int32_t amount, const Effects& effects) {
    MiniGameScored.Raise(amount, effects);
}

void MiniGameSystemManager::OnMiniGameSecondaryScored(int32_t amount, const Effects& effects) {
    MiniGameSecondaryScored.Raise(amount, effects);
}

void MiniGameSystemManager::OnMiniGameInGameKeyCollected(jv::vec3 position, jv::quat rotation) {
    MiniGameInGameKeyCollected.Raise(position, rotation);
}

// Remembers which of the two guidance overlays were open and closes them, so that ResumeMinigame
// reopens those and no others. The mini-game's object is switched off only on request.
void MiniGameSystemManager::PauseMinigame(bool deactivateMinigame) {
    for (OverlayTypes overlay : {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI}) {
        if (UIManager::IsOverlayOpen(overlay)) {
            _toBeClosedOverlaysList.push_back(overlay);
        }
    }
    if (UIManager* ui = GameManager::UIManager()) {
        for (OverlayTypes overlay : _toBeClosedOverlaysList) {
            ui->CloseOverlay(overlay);
        }
    }
    MiniGameManager* instance = CurrentMiniGameManager();
    if (deactivateMinigame && instance) {
        instance->GetObject().SetActive(false);
    }
}

void MiniGameSystemManager::ResumeMinigame(bool activateMinigame) {
    UIManager* ui = GameManager::UIManager();
    for (OverlayTypes overlay : _toBeClosedOverlaysList) {
        if (ui) {
            ui->OpenOverlay(overlay);
        }
        // Reopening the overlay is not enough: its content is started again too. The description's
        // restart is a hook that may be unset.
        if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI && RestartDescription) {
            RestartDescription();
        }
        if (overlay == OverlayTypes::TutorialHandOverlayUI) {
            TutorialManager::RestartTutorialHand();
        }
    }
    // Emptied so that the next resume does not reopen overlays from this pause.
    _toBeClosedOverlaysList.clear();
    if (MiniGameManager* instance = CurrentMiniGameManager()) {
        // Lighting is applied again because whatever was shown during the pause may have changed
        // it; this happens before the mini-game becomes visible.
        OpenLightAndShadowSettingsOverridedPrefab(*instance);
        if (activateMinigame) {
            instance->GetObject().SetActive(true);
        }
    }
}

// The transition camera is optional; without one the calls have no effect.
void MiniGameSystemManager::SetTransitionCameraShown(bool shown) {
    if (_settings.transitionCamera) {
        _settings.transitionCamera->GetObject().SetActive(shown);
    }
}

void MiniGameSystemManager::OnDestroy() {
    // The pending continuations capture this runner, and some wait on class-wide micro-game events
    // that outlive it, so they are dropped here.
    ReleaseAttempt();
}

}  // namespace MiniGameSystem
