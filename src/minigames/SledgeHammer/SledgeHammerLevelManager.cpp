/*
 * Moves the swing forward through events, with each handler wiring up the next step. Initialize
 * must come before StartStageOne, as it stores the widgets and makes the subscriptions that lead
 * from the accuracy indicator to the power indicator and on to Strike. A completed power phase and
 * an expired countdown both end in Strike, which only starts the swing; the score waits for the
 * character's OnHit.
 */
#include "minigames/SledgeHammer/SledgeHammerLevelManager.h"

#include "components/GenericInputHandler.h"
#include "components/ProgressBarManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/SledgeHammer/SledgeHammerAccuracyIndicator.h"
#include "minigames/SledgeHammer/SledgeHammerFeedbackController.h"
#include "minigames/SledgeHammer/SledgeHammerMachineBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerMachineCheckpointBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerPlayerBehaviour.h"
#include "minigames/SledgeHammer/SledgeHammerPowerIndicator.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

void SledgeHammerLevelManager::Initialize(LevelWidgets widgets) {
    for (SledgeHammerMachineCheckpointBehaviour* checkpoint : _settings.checkpointBehaviours) {
        checkpoint->Initialize();
    }
    _widgets = widgets;
    _widgets.accuracyIndicator->OnComplete.Subscribe(this, &SledgeHammerLevelManager::StartStageSecond);
    _widgets.powerIndicator->OnComplete.Subscribe(this, &SledgeHammerLevelManager::OnCompleted);
    Player().OnHit.Subscribe(this, &SledgeHammerLevelManager::OnPlayerHit);
    _widgets.accuracyIndicator->Initialize(_settings.accuracyLoopCompleteTime, _widgets.feedbackController);
    _widgets.powerIndicator->Initialize(_settings.powerIndicatorIncreasePerTap,
                                        _settings.powerIndicatorDecreasePerFrame, _widgets.timer,
                                        Player().FireParent());
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->NextStage(2.0f);
    }
}

void SledgeHammerLevelManager::StartStageOne() {
    _widgets.inputManager->OnSelect.Subscribe(_widgets.accuracyIndicator, &SledgeHammerAccuracyIndicator::OnTap);
    _widgets.accuracyIndicator->Activate();
}

void SledgeHammerLevelManager::StartStageSecond() {
    _widgets.accuracyIndicator->OnComplete.Unsubscribe(this, &SledgeHammerLevelManager::StartStageSecond);
    // Both indicators listen to the same input event, so the accuracy handler is removed before
    // the power handler is added and a tap counts for one phase only.
    _widgets.inputManager->OnSelect.Unsubscribe(_widgets.accuracyIndicator, &SledgeHammerAccuracyIndicator::OnTap);
    _widgets.inputManager->OnSelect.Subscribe(_widgets.powerIndicator, &SledgeHammerPowerIndicator::OnTap);
    _widgets.powerIndicator->Enter();
    Player().PlayAnim(AnimTrigger::WindUp);
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->NextStage(1.0f);
    }
}

void SledgeHammerLevelManager::OnCompleted() {
    _widgets.powerIndicator->OnComplete.Unsubscribe(this, &SledgeHammerLevelManager::OnCompleted);
    Strike();
}

void SledgeHammerLevelManager::OnTimesUp() {
    if (_isFinished) {
        return;
    }
    _widgets.powerIndicator->Deactivate();
    Strike();
}

// Switches the markers on along with the swing, so they are ready before the weight moves; Score
// runs later, from OnPlayerHit.
void SledgeHammerLevelManager::Strike() {
    Player().PlayAnim(AnimTrigger::Hit);
    for (SledgeHammerMachineCheckpointBehaviour* checkpoint : _settings.checkpointBehaviours) {
        checkpoint->EnableCollider();
    }
}

void SledgeHammerLevelManager::OnPlayerHit() {
    CamZoomOut.Raise();
    // Unsubscribing keeps a second hit event from scoring the strike again.
    Player().OnHit.Unsubscribe(this, &SledgeHammerLevelManager::OnPlayerHit);
    Machine().PlayAnim(MachineTrigger::Hit);
    // Power 0.8 and accuracy 0.6 give 0.7. With power 1, accuracy must reach 0.9 for the mean to
    // be 0.95, where the bell rings.
    _strikeScore = (_widgets.powerIndicator->Power() + _widgets.accuracyIndicator->TotalAccuracy()) * 0.5f;
    Machine().Score(_strikeScore);
    // The delay is shorter than the weight's 1.2 s rise, so the level reports its end while the
    // weight is still climbing. _isFinished is set before the event, so listeners see it and a
    // later OnTimesUp does nothing.
    jv::Tweens::DelayedCall(GetObject(), kCompleteDelaySeconds, [this] {
        _isFinished = true;
        OnComplete.Raise(true);
    });
}

void SledgeHammerLevelManager::Dispose() {
    if (_widgets.feedbackController) {
        _widgets.feedbackController->Dispose();
    }
}

void SledgeHammerLevelManager::Feedback(float accuracy) {
    if (_widgets.feedbackController) {
        const Praise praise = PraiseFor(accuracy, kAwesomeFrom);
        _widgets.feedbackController->GiveFeedback(praise.feedback, praise.colour);
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
