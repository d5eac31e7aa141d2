/*
 * Runs a tapping contest against a steady drain. Initialize must come first, as it supplies the
 * two amounts, the timer and the fire; StartTimer then opens the gate that OnTap and OnFrame both
 * check. Taps change only the stored fill, and OnFrame carries it to the bar's animator, from
 * which Power reads it back. Deactivate closes the gate.
 */
#include "minigames/SledgeHammer/SledgeHammerPowerIndicator.h"

#include <algorithm>

#include "components/CountdownTimerBehaviour.h"
#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

namespace {
void Trigger(jv::Animator* animator, const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}
}  // namespace

void SledgeHammerPowerIndicator::Initialize(float increaseAmount, float decreaseAmount,
                                            UseReadyComponents::CountdownTimerBehaviour* timer,
                                            jv::Object* fireParent) {
    _increaseAmount = increaseAmount;
    _decreaseAmount = decreaseAmount;
    _timer = timer;
    _fireParent = fireParent;
    _currentFillAmount = 0.0f;
    SetBarTime(0.0f);
}

void SledgeHammerPowerIndicator::Enter() {
    Trigger(_settings.mainAnimator, "Enter");
}

void SledgeHammerPowerIndicator::StartTimer() {
    Trigger(_settings.tapTapAnimator, "Enter");
    if (_timer) {
        _timer->StartTimer();
    }
    _enabled = true;
}

void SledgeHammerPowerIndicator::OnTap(const jv::PointerEvent&) {
    if (!_enabled) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::SoftImpact);
    _currentFillAmount += _increaseAmount;
    if (_currentFillAmount >= _maxFillAmount) {
        _maxFillAmount = _currentFillAmount;
        if (auto* bar = ProgressBarManager::Instance.Get()) {
            bar->MakeProgress(_maxFillAmount);
        }
    }
    // Power still holds what OnFrame last wrote, so this tap's own gain does not count yet: with
    // the bar at 0.9, a tap worth 0.1 goes on, and a later tap ends the phase if the bar then
    // shows 0.99 or more.
    if (Power() >= kFullFill) {
        Deactivate();
    }
}

void SledgeHammerPowerIndicator::Deactivate() {
    _enabled = false;
    Trigger(_settings.tapTapAnimator, "Exit");
    Trigger(_settings.mainAnimator, "Exit");
    jv::Tweens::DelayedCall(GetObject(), kCompleteDelaySeconds, [this] { OnComplete.Raise(); });
}

void SledgeHammerPowerIndicator::OnFrame() {
    if (!_enabled) {
        return;
    }
    // The fill may end one step below zero and then rests there: 0.01 less 0.02 gives -0.01, and
    // the next frame takes nothing.
    if (_currentFillAmount >= 0.0f) {
        _currentFillAmount -= _decreaseAmount;
    }
    SetBarTime(_currentFillAmount);
    if (_fireParent) {
        // The fill can pass 1 or dip below 0; the clamp keeps the fire from growing past full size
        // or turning inside out.
        _fireParent->SetLocalScale(jv::vec3(std::clamp(_currentFillAmount, 0.0f, 1.0f)));
    }
}

float SledgeHammerPowerIndicator::Power() const {
    // Without a bar animator the power stays 0, so no tap can end the phase.
    return _settings.fillBarAnimator ? _settings.fillBarAnimator->GetFloat(kTime) : 0.0f;
}

void SledgeHammerPowerIndicator::SetBarTime(float time) {
    if (_settings.fillBarAnimator) {
        _settings.fillBarAnimator->SetFloat(kTime, time);
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
