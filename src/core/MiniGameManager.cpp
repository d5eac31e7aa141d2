/*
 * Carries one mini-game from activation to finish and tells the rest of the program about it
 * through events. Each lifecycle step does its own work and hook first and raises its event last,
 * because the listener may begin the next step inside that raise. Play ends in FinishMiniGame,
 * which announces the closing at once and its delayed part through a tween; the later steps hand
 * on the stored result. A failed game may first pass through the second-chance popup, which leads
 * back into play or to the same finish. _isFinished guards both the finish and the popup.
 */
#include "core/MiniGameManager.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MiniGameSystemManager.h"
#include "core/ScreenEvents.h"
#include "core/TutorialManager.h"
#include "core/UIManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace MiniGameSystem {
namespace {

constexpr float kPraiseOverlapSeconds = 0.5f;  // the finish may start this long before the praise ends
// Used for a win or loss decided in the popup. A win still waits for the praise, since
// FinishMiniGame lengthens the delay.
constexpr float kSecondChanceFinishDelaySeconds = 0.01f;

// The length source is a hook that may be unset; 0 then counts as no praise and leaves the
// caller's delay alone.
float PraiseLength() {
    const auto& length = GamePanelEvents::PositiveImageParticleFeedbackAnimationLength;
    return length ? length() : 0.0f;
}

}  // namespace

void MiniGameManager::BeforeActivationMiniGame(int32_t miniGameLevelIndex, bool restarted) {
    _stageIndex = 0;
    _lastStageCompletedTime = 0.0f;
    _isRestarted = restarted;
    // Only one subscription id is kept, so the earlier subscription must go before a new one
    // overwrites its id.
    StopFollowingSelection();
    _selectionSubscription =
        GameDataManager::SelectedObjectChanged.Subscribe(*this, [this] { HandleRewardedObject(); });
    // The subscription covers later changes; the present selection is applied by hand, before the
    // hook builds the level.
    HandleRewardedObject();
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    BeforeActivatedFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterActivationMiniGame() {
    // Applied a second time because a micro game may have run since BeforeActivationMiniGame.
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    GetObject().SetActive(true);
    OnJustAfterMiniGameActivated();
    AfterActivatedFinished.Raise();
}

void MiniGameManager::VanishMinigame() {
    TutorialManager::HideHand();
    ClosingMiniGameSequenceFinished.Raise(_isFinishedSuccessfully, _finishParameters);
}

void MiniGameManager::BeforeDeactivateMiniGame() {
    OnJustBeforeMiniGameDeActivated();
    BeforeDeactivateFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterDeactivateMinigame() {
    StopFollowingSelection();
    GetObject().SetActive(false);
    OnJustAfterMiniGameDeActivated();
    // The runner may destroy this mini-game during the raise, so nothing may touch members after
    // it.
    AfterDeactivateFinished.Raise(_isFinishedSuccessfully);
}

void MiniGameManager::GainScore(int32_t scoreAmount, const Effects& feedbackTypes) {
    Scored.Raise(scoreAmount, feedbackTypes.empty() ? _settings.gainScoreFeedbackTypes : feedbackTypes);
}

void MiniGameManager::GainSecondaryScore(int32_t scoreAmount) {
    SecondaryScored.Raise(scoreAmount, _settings.gainScoreFeedbackTypes);
}

// Pays at most once per instance: RestartMiniGame leaves the flag set, so a second win adds
// nothing.
void MiniGameManager::GainGameEndScore() {
    if (_gameEndScoreGained || _settings.endGameScore <= 0) {
        return;
    }
    _gameEndScoreGained = true;
    const Effects& types = _settings.endgameGainScoreFeedbackTypes.empty() ? _settings.gainScoreFeedbackTypes
                                                                           : _settings.endgameGainScoreFeedbackTypes;
    Scored.Raise(_settings.endGameScore, types);
}

// Durations are differences of the gameplay clock: stages completed at 12 s and 20 s report index
// 0 with 12 s and index 1 with 8 s.
void MiniGameManager::StageCompleted(bool isSuccess) {
    if (!GameManager::Initialized()) {
        return;
    }
    const float gameplayTime = MiniGameSystemManager::GetGameplayTime(false, false);
    const AnalyticParameters parameters{
        {"IsSuccess", isSuccess},
        {"StageIndex", _stageIndex++},
        {"m_stageDuration", gameplayTime - _lastStageCompletedTime},
    };
    _lastStageCompletedTime = gameplayTime;
    SendInMiniGameAnalyticEvent("GD_StageComplete", parameters);
}

void MiniGameManager::CollectKey(const jv::Object& key) {
    jv::Camera* camera = MiniGameCamera();
    if (InGameKeyCollected.Count() == 0 || !camera) {
        return;
    }
    InGameKeyCollected.Raise(camera->WorldToScreenPoint(key.Position()), key.Rotation());
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, FinishParameters parameters) {
    if (_isFinished) {
        return;
    }
    // Set before the raise, so a listener that calls back into the finish returns at once.
    _isFinished = true;
    ClosingMiniGameSequenceStarted.Raise(isSuccessful);
    _finishParameters = std::move(parameters);
    _isFinishedSuccessfully = isSuccessful;
    float delay = endWitDelay;
    if (isSuccessful) {
        GainGameEndScore();
        const float praise = PraiseLength();
        if (praise > 0.0f) {
            // With a 3 s praise, a requested 1 s becomes max(1, 2.5) = 2.5 s, while a requested 4
            // s stays 4 s.
            delay = std::max(endWitDelay, praise - kPraiseOverlapSeconds);
        }
    }
    jv::Tweens::Cancel(_delayedFinishTween);
    // Hosted outside the mini-game's scope, so that the mini-game's own "cancel all" cannot hold the level.
    const jv::Host host(static_cast<const jv::Owner&>(*this), jv::kGlobalScope);
    _delayedFinishTween =
        jv::Tweens::DelayedCall(host, delay, [this] { DelayedClosingMiniGameSequenceStarted.Raise(); })
            .SetUnscaled()
            .Id();
}

void MiniGameManager::OpenRewardedPopup(int32_t parameter) {
    // EndWithSecondChance opens the popup after a delay, and the game may have finished in the
    // meantime.
    if (_isFinished) {
        return;
    }
    RewardedPopupOpening.Raise();
    const PopupTypes popup =
        GameConfig::UseSkipFailScreen() ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
    if (UIManager* ui = GameManager::UIManager()) {
        ui->ChangeToPopup(popup, std::any(parameter));
    }
}

void MiniGameManager::EndWithSecondChance(bool isSuccess, float winDelay, float failPopupDelay) {
    if (isSuccess) {
        VibrationManager::Vibrate(VibrationTypes::Success);
        FinishMiniGame(true, winDelay);
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::Failure);
    // Hosted on the mini-game's own object and not set to unscaled time, unlike the finish delay.
    jv::Tweens::DelayedCall(GetObject(), failPopupDelay, [this] { OpenRewardedPopup(); });
}

void MiniGameManager::RestartMiniGame() {
    // Clearing the flag lets the game finish, or open the popup, once more.
    _isFinished = false;
    RestartedInternally.Raise();
}

void MiniGameManager::SendMiniGameCustomEvent(std::string_view name, const AnalyticParameters& parameters) {
    SendInMiniGameAnalyticEvent(name, parameters);
}

void MiniGameManager::SendInMiniGameAnalyticEvent(std::string_view name, const AnalyticParameters& parameters) {
    SdkBridge::Current().SendAnalyticEvent(name, parameters, true);
}

void MiniGameManager::OnRewardedPressed() {
    SdkBridge::Current().ShowRewardedAd(std::string(Name(_settings.gameType)));
}

void MiniGameManager::OnRewardedAdWatched(const std::any& placementAndRewarded) {
    // The pointer form of any_cast gives null for another type instead of throwing; a result for
    // another placement is ignored as well.
    const auto* result = std::any_cast<RewardedResult>(&placementAndRewarded);
    if (!result || result->placement != Name(_settings.gameType)) {
        return;
    }
    // Skip popup: a reward wins the level, none restarts it. Retry popup: a reward restarts, none loses.
    const bool skip = GameConfig::UseSkipFailScreen();
    const bool restart = skip ? !result->rewarded : result->rewarded;
    const bool won = skip && result->rewarded;
    CloseSecondChance(won, restart);
}

void MiniGameManager::OnNoThanksPressed() {
    // Same outcome as an ad without reward: the skip popup restarts the level, the retry popup
    // loses it.
    CloseSecondChance(false, GameConfig::UseSkipFailScreen());
}

// Closes the popup, then wins (finishWon), restarts (restart) or loses the level.
void MiniGameManager::CloseSecondChance(bool finishWon, bool restart) {
    // Holds a Ref, not a bare pointer, because the mini-game may be gone by the time the popup has
    // closed.
    auto then = [self = jv::Ref<MiniGameManager>(this), finishWon, restart] {
        if (!self) {
            return;
        }
        if (restart) {
            self->RestartMiniGame();
        } else {
            self->FinishMiniGame(finishWon, kSecondChanceFinishDelaySeconds);
        }
    };
    if (UIManager* ui = GameManager::UIManager()) {
        ui->CloseCurrentPopup(then);
    } else {
        then();
    }
}

// True when at least one item is still locked. If the template has rewarded objects, each display
// kind it switches on must also have a non-empty list, or the answer is false whatever the items
// say.
bool MiniGameManager::IsRewardedObjectsValid() const {
    if (_settings.hasRewardedObjects) {
        const bool noSprites = _settings.rewardedObjectsShowIs2D && _settings.rewardedObjectSprites.empty();
        const bool noObjects = _settings.rewardedObjectsShowIs3D && _settings.rewardedGameObjects.empty();
        if (noSprites || noObjects) {
            return false;
        }
    }
    const int32_t count = GameDataManager::GetRewardedItemCount(_settings.gameType);
    for (int32_t item = 0; item < count; ++item) {
        if (GameDataManager::GetRewardedItemData(_settings.gameType, item) == ItemStatus::Lock) {
            return true;
        }
    }
    return false;
}

// Can run twice, from the runner's disposal and again from OnDestroy; the second run finds no
// subscription and a tween id of 0.
void MiniGameManager::ReleaseAttempt() {
    StopFollowingSelection();
    jv::Tweens::Cancel(_delayedFinishTween);
    _delayedFinishTween = 0;
}

void MiniGameManager::StopFollowingSelection() {
    if (_selectionSubscription) {
        GameDataManager::SelectedObjectChanged.Unsubscribe(*_selectionSubscription);
        _selectionSubscription.reset();
    }
}

void MiniGameManager::OnDestroy() {
    ReleaseAttempt();
}

}  // namespace MiniGameSystem
