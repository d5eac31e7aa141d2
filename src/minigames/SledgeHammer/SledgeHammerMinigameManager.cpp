/*
 * Builds one level and connects it to the shared input, timer, progress bar and base class.
 * Control runs from OnJustBeforeMiniGameActivated through TapToStart to the level, and comes back
 * by events: CamZoomOut at the impact, OnComplete at the end and the machine's GainExtraScore for
 * the bell. _currentLevel is set on activation, and the handlers other than HandleRewardedObject
 * use it without a test.
 */
#include "minigames/SledgeHammer/SledgeHammerMinigameManager.h"

#include "components/CountdownTimerBehaviour.h"
#include "components/GenericInputHandler.h"
#include "components/ProgressBarManager.h"
#include "core/GameDataManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "minigames/SledgeHammer/SledgeHammerLevelManager.h"
#include "minigames/SledgeHammer/SledgeHammerMachineBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerPlayerBehaviour.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::GameDataManager;
using MiniGameSystem::MiniGameTypes;
using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::TimerType;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void SledgeHammerMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelPrefabs.size());
    // The index wraps round the variants: with three, index 4 gives variant 1. The list must not
    // be empty and the index must not be negative.
    const jv::Template& level = _settings.levelPrefabs[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<SledgeHammerLevelManager>();
    // The bar gets its stage count before the level's Initialize, which already calls NextStage on
    // it.
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(kProgressStages);
    }
    _currentLevel->Initialize({.accuracyIndicator = _settings.accuracyIndicator,
                               .powerIndicator = _settings.powerIndicator,
                               .inputManager = _settings.inputManager,
                               .feedbackController = _settings.feedbackController,
                               .timer = _settings.timer});
    _settings.inputManager->OnSelect.Subscribe(this, &SledgeHammerMinigameManager::TapToStart);
    _settings.timer->Initialize(
        kPowerSeconds, [this] { TimesUp(); }, TimerType::SecondsOnly);
    _currentLevel->OnComplete.Subscribe(this, &SledgeHammerMinigameManager::OnFinish);
    _currentLevel->CamZoomOut.Subscribe(this, &SledgeHammerMinigameManager::CameraZoomOut);
    _currentLevel->Machine().GainExtraScore.Subscribe(this, &SledgeHammerMinigameManager::GainScoreInt);
    SetHammerVisual();
}

void SledgeHammerMinigameManager::HandleRewardedObject() {
    MiniGameManager::HandleRewardedObject();
    // Covers a call before any level exists; the hammer is then set on activation.
    if (_currentLevel) {
        SetHammerVisual();
    }
}

void SledgeHammerMinigameManager::SetHammerVisual() {
    _currentLevel->Player().SetHammerVisual(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::SledgeHammer));
}

void SledgeHammerMinigameManager::TapToStart(const jv::PointerEvent&) {
    _settings.inputManager->OnSelect.Unsubscribe(this, &SledgeHammerMinigameManager::TapToStart);
    if (_settings.tapToStartParent) {
        _settings.tapToStartParent->SetActive(false);
    }
    // This subscribes the accuracy indicator to the very event being handled. The indicator
    // ignores taps until StartLoop, so the starting tap cannot also stop a marker.
    _currentLevel->StartStageOne();
}

void SledgeHammerMinigameManager::CameraZoomOut() {
    _currentLevel->CamZoomOut.Unsubscribe(this, &SledgeHammerMinigameManager::CameraZoomOut);
    if (_settings.cameraAnimator) {
        _settings.cameraAnimator->SetTrigger("Hit");
    }
}

void SledgeHammerMinigameManager::TimesUp() {
    _currentLevel->OnTimesUp();
}

void SledgeHammerMinigameManager::OnFinish(bool success) {
    _currentLevel->Dispose();
    _currentLevel->OnComplete.Unsubscribe(this, &SledgeHammerMinigameManager::OnFinish);
    _settings.timer->StopTimer();
    VibrationManager::Vibrate(VibrationTypes::Success);
    // The level ends 0.5 s after the impact but the bell can ring only at 1.2 s, so GainExtraScore
    // stays subscribed and the 2.5 s delay leaves room for its score.
    FinishMiniGame(success, kFinishDelaySeconds);
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
