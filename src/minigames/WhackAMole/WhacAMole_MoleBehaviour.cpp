/*
 * Moves one mole through its statuses with animator triggers, animation events and delayed calls
 * tied to its own object. SetStatus starts the rise and the escape, while a touch, a hit or
 * Deactivate cancels whichever delayed call is still pending.
 */
#include "minigames/WhackAMole/WhacAMole_MoleBehaviour.h"

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void WhacAMole_MoleBehaviour::Initialize() {
    _animator = GetObject().Get<jv::Animator>();
    _status = Status::Hidden;
    // The flag keeps a repeated Initialize from adding the three handlers again, which would run
    // Escape twice for one event.
    if (_animator && !_listening) {
        _listening = true;
        _animator->On(*this, kEscapeEvent, [this](const jv::AnimationEvent&) { Escape(); });
        _animator->On(*this, kHitHapticEvent, [this](const jv::AnimationEvent&) { HitHaptic(); });
        _animator->On(*this, kHiddenEvent, [this](const jv::AnimationEvent&) { SetStatus(Status::Hidden); });
    }
}

void WhacAMole_MoleBehaviour::SetStatus(Status status) {
    if (status == _status) {
        return;
    }
    switch (status) {
        case Status::Hidden:
            _status = Status::Hidden;
            OnHidden.Raise();
            break;
        case Status::ShowedUp:
            Trigger("Up");
            // The status keeps its old value until the delay ends, which is why a rising mole
            // fails the ShowedUp test in OnPointerDown.
            jv::Tweens::DelayedCall(GetObject(), kRiseSeconds, [this] { _status = Status::ShowedUp; });
            break;
        case Status::Escaping:
            _status = Status::Escaping;
            Trigger("Down");
            break;
        case Status::GotHit:
            // GotHit is never stored. With the status already Hidden, a later "Hidden" animation
            // event stops at the equality check above.
            _status = Status::Hidden;
            Trigger("Hit");
            jv::Tweens::CancelAll(GetObject());
            break;
    }
}

void WhacAMole_MoleBehaviour::Deactivate() {
    jv::Tweens::CancelAll(GetObject());
    if (_status == Status::ShowedUp) {
        SetStatus(Status::Escaping);
    }
}

jv::vec3 WhacAMole_MoleBehaviour::GetHammerPos() const {
    return _settings.hammerPos ? _settings.hammerPos->Position() : GetObject().Position();
}

void WhacAMole_MoleBehaviour::OnPointerDown(jv::PointerEvent&) {
    if (_status != Status::ShowedUp) {
        return;
    }
    // Stops a pending escape before listeners hear of the hit. The status stays ShowedUp here;
    // changing it is left to the listeners.
    jv::Tweens::CancelAll(GetObject());
    OnGotHit.Raise(this);
}

void WhacAMole_MoleBehaviour::Escape() {
    const float delay = jv::Random::Range(kEscapeMinSeconds, kEscapeMaxSeconds);
    jv::Tweens::DelayedCall(GetObject(), delay, [this] { SetStatus(Status::Escaping); });
}

void WhacAMole_MoleBehaviour::HitHaptic() {
    VibrationManager::Vibrate(VibrationTypes::MediumImpact);
}

void WhacAMole_MoleBehaviour::Trigger(const char* name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

}  // namespace MiniGames::WhacAMole_Minigame::WhacAMoleScripts
