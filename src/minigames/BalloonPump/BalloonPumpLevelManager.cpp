/*
 * Runs the queue one customer at a time. StartTurn ties the bar to the current balloon and opens
 * input; pressing fills the bar, and releasing either finishes the customer or lets the balloon
 * deflate. A finished customer picks up the balloon and walks off, and that customer's
 * OnCustomerLeft brings on the next turn or, after the last one, OnComplete(true). A burst ends
 * the level with OnComplete(false). Initialize must run before anything else here, and Dispose
 * takes the input handlers off again.
 */
#include "minigames/BalloonPump/BalloonPumpLevelManager.h"

#include "components/GenericInputHandler.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/BalloonPump/AirParticle.h"
#include "minigames/BalloonPump/BalloonPumpCustomerBehaviour.h"
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void Customer::SetCustomerReady() {
    if (BalloonBehaviour) {
        BalloonBehaviour->GetObject().SetActive(true);
    }
}

void BalloonPumpLevelManager::Initialize(GenericInputHandler& inputHandler,
                                         BalloonPumpUIBarController& uiBarController) {
    _inputHandler = &inputHandler;
    _uiBarController = &uiBarController;
    inputHandler.OnSelect.Subscribe(this, &BalloonPumpLevelManager::OnSelect);
    inputHandler.OnRelease.Subscribe(this, &BalloonPumpLevelManager::OnRelease);
    uiBarController.OnMaxLimitReached.Subscribe(this, &BalloonPumpLevelManager::OnBalloonExploded);
    uiBarController.OnZeroReached.Subscribe(this, &BalloonPumpLevelManager::StopParticle);
    for (Customer& customer : _customers) {
        customer.CustomerBehaviour->OnCustomerLeft.Subscribe(this, &BalloonPumpLevelManager::GetNextCustomer);
    }
    StartTurn();
    // The progress bar is optional. It gets one stage as long as the queue, and GetNextCustomer
    // later reports the number served.
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_customers.size()));
    }
}

void BalloonPumpLevelManager::StartTurn() {
    Customer& customer = Current();
    _uiBarController->Initialize(*customer.BalloonBehaviour);
    customer.BalloonBehaviour->Activate();
    _readyToBalloon = true;
}

void BalloonPumpLevelManager::OnSelect(const jv::PointerEvent&) {
    if (!_readyToBalloon) {
        return;
    }
    StartAirParticle(0.0f);
    VibrationManager::Vibrate(VibrationTypes::Selection);
    _uiBarController->SetChangeValue(kPumpPerFrame);
}

void BalloonPumpLevelManager::OnRelease(const jv::PointerEvent&) {
    if (!_readyToBalloon) {
        return;
    }
    StartAirParticle(kAirRate);
    // The balloon may have burst during the press; the release must then neither finish the
    // customer nor start deflating.
    if (Current().BalloonBehaviour->GetIsExploded()) {
        return;
    }
    if (_uiBarController->IsFillValueOK()) {
        _uiBarController->Stop();
        OnCustomerDone();
    } else {
        // Input stays open, so the player can press again and carry on from the level the bar has
        // sunk to.
        _uiBarController->SetChangeValue(kDeflatePerFrame);
    }
}

void BalloonPumpLevelManager::StartAirParticle(float target) {
    if (!_airParticle) {
        return;
    }
    AirParticle* particle = _airParticle;
    // Cancels the fade still running, or two tweens would write the rate at once. The new fade
    // starts from the rate reached so far.
    jv::Tweens::CancelAll(particle->GetObject());
    jv::Tweens::Value(
        particle->GetObject(), [particle] { return particle->rateOverTime; }, target, kAirFadeSeconds,
        [particle](float rate) { particle->rateOverTime = rate; });
}

void BalloonPumpLevelManager::OnCustomerDone() {
    Customer& customer = Current();
    if (!customer.CustomerBehaviour) {
        return;
    }
    // Replaces the fade up to kAirRate that OnRelease has just started.
    StartAirParticle(0.0f);
    // Keeps presses out until StartTurn opens input for the next customer.
    _readyToBalloon = false;
    customer.IsDone = true;
    customer.CustomerBehaviour->PlayPickUpAnim();
    VibrationManager::Vibrate(VibrationTypes::LightImpact);
    GainScore.Raise(kScorePerCustomer);
}

void BalloonPumpLevelManager::GetNextCustomer() {
    _uiBarController->Exit();
    // The customer who left is already marked done, so only those still waiting step up. With
    // three customers, the first departure moves two of them and sets the index to 1; the third
    // sets it to 3, which equals the queue's size and completes the level.
    for (Customer& customer : _customers) {
        if (!customer.IsDone) {
            customer.CustomerBehaviour->Move(MoveDirection::Forward);
        }
    }
    ++_currentCustomerIndex;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(static_cast<float>(_currentCustomerIndex));
    }
    if (_currentCustomerIndex >= static_cast<int>(_customers.size())) {
        OnComplete.Raise(true);
        return;
    }
    // Leaves time for the step forward. The bar is reset before StartTurn ties it to the new
    // balloon.
    jv::Tweens::DelayedCall(GetObject(), kNextCustomerSeconds, [this] {
        _uiBarController->Reset();
        StartTurn();
    });
}

void BalloonPumpLevelManager::OnBalloonExploded() {
    // Unsubscribed first, so that a level fails only once.
    _uiBarController->OnMaxLimitReached.Unsubscribe(this, &BalloonPumpLevelManager::OnBalloonExploded);
    Current().CustomerBehaviour->PlayFailAnim();
    OnComplete.Raise(false);
}

// Uses the pointers set by Initialize, so it may only be called after it.
void BalloonPumpLevelManager::Dispose() {
    _uiBarController->Dispose();
    _readyToBalloon = false;
    _uiBarController->OnZeroReached.Unsubscribe(this, &BalloonPumpLevelManager::StopParticle);
    _inputHandler->OnSelect.Unsubscribe(this, &BalloonPumpLevelManager::OnSelect);
    _inputHandler->OnRelease.Unsubscribe(this, &BalloonPumpLevelManager::OnRelease);
    for (Customer& customer : _customers) {
        customer.CustomerBehaviour->OnCustomerLeft.Unsubscribe(this, &BalloonPumpLevelManager::GetNextCustomer);
    }
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
