/*
 * Runs a level as a loop of events: a mole's hit or hiding, or the end of a hammer strike, calls
 * back here, and Turn answers by scheduling more pops on this object. Initialize wires those
 * events and must come before StartLevel, which seeds the loop with one mole. HammerHit and
 * TimesUp compete to end the level, and _isFinished lets only the first of them raise OnComplete.
 * EndPlay then takes the loop apart.
 */
#include "minigames/WhackAMole/WhacAMoleLevelManager.h"

#include <string>

#include "components/CountdownTimerBehaviour.h"
#include "components/ProgressBarManager.h"
#include "core/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/WhackAMole/WhacAMoleHammerBehaviour.h"
#include "minigames/WhackAMole/WhacAMole_MoleBehaviour.h"

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

using UseReadyComponents::TimerType;
using UseReadyComponents::ProgressBar::ProgressBarManager;

void WhacAMoleLevelManager::Initialize() {
    Progress();
    if (auto* countdown = _settings.countdownTimerBehaviour) {
        countdown->Initialize(
            kPlaySeconds, [this] { TimesUp(); }, TimerType::SecondsOnly);
    }
    for (WhacAMole_MoleBehaviour* mole : _settings.moleBehaviours) {
        mole->Initialize();
        mole->OnGotHit.Subscribe(this, &WhacAMoleLevelManager::HammerHit);
        mole->OnHidden.Subscribe(this, &WhacAMoleLevelManager::Turn);
    }
    _settings.hammerController->Initialize();
    _settings.hammerController->OnDeactivated.Subscribe(this, &WhacAMoleLevelManager::Turn);
    if (_settings.leftHandAnimator) {
        _settings.leftHandAnimator->On(*this, kCoinInsertedEvent,
                                       [this](const jv::AnimationEvent&) { CoinInserted(); });
    }
    SetUpProgressBar();
}

void WhacAMoleLevelManager::SetUpProgressBar() {
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_settings.targetHitCount));
    }
}

void WhacAMoleLevelManager::PushTheCoin() {
    if (_settings.leftHandAnimator) {
        _settings.leftHandAnimator->SetTrigger("Start");
    }
}

void WhacAMoleLevelManager::StartLevel() {
    ActivateDolls(1);
    if (auto* countdown = _settings.countdownTimerBehaviour) {
        countdown->StartTimer();
    }
}

void WhacAMoleLevelManager::Turn() {
    if (_isFinished) {
        return;
    }
    // The integer range excludes its upper end, so Range(1, 4) yields 1, 2 or 3.
    ActivateDolls(jv::Random::Range(kMinGroup, kMaxGroup + 1));
}

void WhacAMoleLevelManager::ActivateDolls(int count) {
    if (_isFinished) {
        return;
    }
    for (WhacAMole_MoleBehaviour* mole : MiniGameSystem::GetRandomElements(_settings.moleBehaviours, count)) {
        // Moles already up or struck are skipped without a replacement, so a turn of three with
        // one pick still showing schedules just two pops.
        if (mole->GetStatus() != Status::Hidden) {
            continue;
        }
        const float delay = jv::Random::Range(kPopMinSeconds, kPopMaxSeconds);
        // The delay is tied to this object, not the mole, which lets EndPlay cancel every pending
        // pop with one CancelAll.
        jv::Tweens::DelayedCall(GetObject(), delay, [mole] { mole->SetStatus(Status::ShowedUp); });
    }
}

void WhacAMoleLevelManager::HammerHit(WhacAMole_MoleBehaviour* mole) {
    ++_currentCount;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        // The bar is given the running total, not a step of one, matching the stage size set in
        // SetUpProgressBar.
        bar->MakeProgress(static_cast<float>(_currentCount));
    }
    if (_currentCount >= _settings.targetHitCount && !_isFinished) {
        // Set before OnComplete is raised, so a Turn or TimesUp arriving from a handler returns
        // early.
        _isFinished = true;
        if (_settings.levelEndAnim) {
            _settings.levelEndAnim->SetTrigger("End");
        }
        OnComplete.Raise(true);
        EndPlay();
    }
    Progress();
    // The winning mole is queued as well, after EndPlay: with a target of 10, the tenth hit raises
    // OnComplete(true), shows "10/10" and still gets its strike, whose end no longer starts a
    // turn.
    _settings.hammerController->AddToQueue(*mole);
}

void WhacAMoleLevelManager::TimesUp() {
    if (_isFinished) {
        return;
    }
    _isFinished = true;
    OnComplete.Raise(false);
    EndPlay();
}

void WhacAMoleLevelManager::EndPlay() {
    jv::Tweens::CancelAll(GetObject());
    _settings.hammerController->OnDeactivated.Unsubscribe(this, &WhacAMoleLevelManager::Turn);
    for (WhacAMole_MoleBehaviour* mole : _settings.moleBehaviours) {
        // Handlers go before Deactivate, so a mole that reports hiding as it drops cannot call
        // back into Turn.
        mole->OnGotHit.Unsubscribe(this, &WhacAMoleLevelManager::HammerHit);
        mole->OnHidden.Unsubscribe(this, &WhacAMoleLevelManager::Turn);
        mole->Deactivate();
    }
}

void WhacAMoleLevelManager::Progress() {
    if (_settings.remainingText) {
        _settings.remainingText->SetText(std::to_string(_currentCount) + "/" +
                                         std::to_string(_settings.targetHitCount));
    }
}

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
