/*
 * Serialises hits into single hammer strikes. AddToQueue starts a chain in which MoveToPos takes
 * one mole, strikes and schedules itself again until the queue is empty. Initialize must run
 * first, since it records the rest position that DeactivateHammer restores.
 */
#include "minigames/WhackAMole/WhacAMoleHammerBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/WhackAMole/WhacAMole_MoleBehaviour.h"

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

void WhacAMoleHammerBehaviour::Initialize() {
    _initPos = GetObject().Position();
    _moleQueue.clear();
    _isQueuing = false;
    // Initialize may run again: _listening keeps a second call from adding another handler, which
    // would raise OnDeactivated twice per strike.
    if (_settings.animator && !_listening) {
        _listening = true;
        _settings.animator->On(*this, kDeactivateEvent, [this](const jv::AnimationEvent&) { DeactivateHammer(); });
    }
}

void WhacAMoleHammerBehaviour::AddToQueue(WhacAMole_MoleBehaviour& mole) {
    _moleQueue.push_back(&mole);
    if (!_isQueuing) {
        MoveToPos();
    }
}

void WhacAMoleHammerBehaviour::MoveToPos() {
    if (_moleQueue.empty()) {
        _isQueuing = false;
        return;
    }
    _isQueuing = true;
    WhacAMole_MoleBehaviour* mole = _moleQueue.front();
    _moleQueue.pop_front();
    GetObject().SetPosition(mole->GetHammerPos());
    PlayHitAnim();
    mole->SetStatus(Status::GotHit);
    if (_settings.objParent) {
        _settings.objParent->SetActive(true);
    }
    // Scheduled even after the last mole, so _isQueuing stays true for the gap: with hits at 0 and
    // 0.04 s, the second strike waits until 0.1 s.
    jv::Tweens::DelayedCall(GetObject(), kNextStrikeSeconds, [this] { MoveToPos(); });
}

void WhacAMoleHammerBehaviour::PlayHitAnim() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Hit");
    }
}

void WhacAMoleHammerBehaviour::DeactivateHammer() {
    OnDeactivated.Raise();
    GetObject().SetPosition(_initPos);
}

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
