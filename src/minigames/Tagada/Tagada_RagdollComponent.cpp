/*
 * Turns taps into a pull-back value that sinks with time, and a smoothed copy of it into the
 * part's animation. _controlEnabled gates both the taps and the frame step: it goes on when the
 * delayed loosening fires and off when the part is placed or finished. Placement is decided in the
 * frame step, not in the tap.
 */
#include "minigames/Tagada/Tagada_RagdollComponent.h"

#include <algorithm>

#include "art/Effects.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scope.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"

namespace MiniGames::Tagada_Minigame::TagadaScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void Tagada_RagdollComponent::Init(Tagada_Player& player) {
    _player = &player;
    if (_settings.tapButton) {
        _settings.tapButton->Clicked.Subscribe(this, &Tagada_RagdollComponent::Tapped);
    }
    ShowButton(false);
}

void Tagada_RagdollComponent::FreePart() {
    if (isFinished) {
        return;
    }
    if (_settings.animator) {
        _settings.animator->SetTrigger("Free");
    }
    // The id is kept so that Finish can cancel the call; otherwise BecomeLoose would show the
    // button and turn control on after the end.
    tween = jv::Tweens::DelayedCall(*this, kLooseningSeconds, [this] { BecomeLoose(); }).Id();
}

void Tagada_RagdollComponent::BecomeLoose() {
    tween = 0;
    _firstTap = false;
    ShowButton(true);
    _controlEnabled = true;
    _currentLerpValue = 0.0f;
}

void Tagada_RagdollComponent::Tapped() {
    if (!_controlEnabled) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::LightImpact);
    if (_settings.buttonAnimator) {
        _settings.buttonAnimator->SetTrigger("Tapped");
    }
    if (!_firstTap) {
        _firstTap = true;
        if (_settings.animator) {
            _settings.animator->SetTrigger("PlaceFirst");
        }
    }
    // Four taps reach at most 0.76. Five reach 0.95 less the sinking, so they pass 0.9 only if the
    // first and last are within about 4 seconds; a slower player needs a sixth.
    _currentLerpValue += _lerpEffectOfEachTap;  // not clamped: the frame step clamps
}

void Tagada_RagdollComponent::OnFrame() {
    if (!_controlEnabled || jv::Scopes::IsPaused(GetObject().Scope())) {
        return;
    }
    // Tested before the sinking, so a tap that passes the mark is not undone by the same frame's
    // loss.
    if (IsBackInPlace(_currentLerpValue)) {
        PlaceToCorrect();
        return;
    }
    const float delta = jv::Time::Delta();
    _currentLerpValue = std::clamp(_currentLerpValue - _lerpDrowningMultiplier * delta, 0.0f, 1.0f);
    // Closes a share of the gap each frame: at 60 frames a second 7/60, about 12%. The clamp keeps
    // a frame longer than 1/7 second from overshooting the target.
    _motionValue += (_currentLerpValue - _motionValue) * std::clamp(_lerpMultiplier * delta, 0.0f, 1.0f);
    if (_settings.animator) {
        _settings.animator->SetFloat("MotionTime", _motionValue);
    }
}

void Tagada_RagdollComponent::PlaceToCorrect() {
    // Cleared before the event, whose listener may end the level and call back into this part.
    _controlEnabled = false;
    VibrationManager::Vibrate(VibrationTypes::Success);
    PlacedCorrectly.Raise(*this);
    ShowButton(false);
    if (_settings.animator) {
        _settings.animator->SetTrigger("PlaceIdle");
    }
    if (_settings.particle) {
        _settings.particle->Burst(_settings.particle->GetObject().Position());
    }
}

void Tagada_RagdollComponent::Finish() {
    isFinished = true;
    _controlEnabled = false;
    jv::Tweens::Cancel(tween);
    tween = 0;
    ShowButton(false);
    if (_settings.animator) {
        _settings.animator->SetEnabled(false);
    }
}

void Tagada_RagdollComponent::ShowButton(bool shown) {
    if (_settings.tapButton) {
        _settings.tapButton->GetObject().SetActive(shown);
    }
}

}  // namespace MiniGames::Tagada_Minigame::TagadaScripts
