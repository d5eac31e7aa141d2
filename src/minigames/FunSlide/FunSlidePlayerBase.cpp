/*
 * Moves a slider along its lane and across lanes, and reacts to what its trigger volume meets.
 * Velocity drives it forward while tweens on the object shift its X, time the boost and play the
 * ending. IsMoving marks a lane change and blocks another, and _moveSpeed carries boosts and bumps
 * to the next physics step. Subclasses add their behaviour through the hooks.
 */
#include "minigames/FunSlide/FunSlidePlayerBase.h"

#include "art/GuestRig.h"
#include "art/Stream.h"
#include "core/VibrationManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "minigames/FunSlide/FunSlideCollectible.h"

namespace MiniGames::FunSlide_Minigame::FunSlideScripts {
namespace {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

// Timings of EndAnim. Levelling and turning take 0.1 + 0.2 = 0.3 s, as long as the glide to the
// end point.
constexpr float kLevelSeconds = 0.1f;
constexpr float kTurnDegrees = 30.0f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kDropSeconds = 0.1f;
constexpr float kGlideSeconds = 0.3f;

}  // namespace

// Until this runs the speed is 0, so the physics step holds the slider still.
void FunSlidePlayerBase::Init() {
    _currentPath = _settings.startPath;
    _moveSpeed = _settings.defaultSpeed;
}

void FunSlidePlayerBase::Dispose() {
    _isDisabled = true;
    if (jv::Tweens::IsTweening(GetObject())) {
        // Covers everything tied to this object: a lane change, the boost timer and a rival's next
        // lane choice.
        jv::Tweens::CancelAll(GetObject());
    }
}

void FunSlidePlayerBase::OnPhysicsStep() {
    if (_isDisabled || !_settings.rigidbody) {
        return;
    }
    _settings.rigidbody->SetVelocity(GetObject().Forward() * _moveSpeed);
}

void FunSlidePlayerBase::SwipeRight() {
    Swipe(Direction::Right);
}

void FunSlidePlayerBase::SwipeLeft() {
    Swipe(Direction::Left);
}

void FunSlidePlayerBase::Swipe(Direction direction) {
    if (IsMoving) {
        return;
    }
    FunSlidePath* neighbour = _currentPath ? _currentPath->GetNeighbour(direction) : nullptr;
    // Called even without a neighbour, so a rival can swipe the other way from inside it. The
    // local neighbour is still null then, and this outer call ends without a second move.
    OnBeforeSwipe(neighbour);
    if (!neighbour) {
        return;
    }
    LastDirection = direction;
    _currentPath = neighbour;
    Trigger(direction == Direction::Right ? "JumpRight" : "JumpLeft");
    MoveToSlide(nullptr, 0.0f);
}

void FunSlidePlayerBase::MoveToSlide(std::function<void()> completion, float delay) {
    if (IsMoving) {
        return;
    }
    jv::Tweens::Cancel(_slideTween.Id());
    OnJustBeforeSwipe();
    IsMoving = true;
    // Without a lane the slider keeps its own X.
    const float x = _currentPath ? _currentPath->GetObject().Position().x : GetObject().Position().x;
    _slideTween = jv::Tweens::MoveAxis(GetObject(), jv::Axis::X, x, _settings.changeSlideTime)
                      .SetDelay(delay)
                      .SetEase(jv::Ease::OutBack)
                      .OnComplete([this, completion = std::move(completion)] {
                          // Cleared before the hook and the completion, so either may start
                          // another move.
                          IsMoving = false;
                          OnAfterMoveToSlide();
                          VibrationManager::Vibrate(VibrationTypes::SoftImpact);
                          if (completion) {
                              completion();
                          }
                      });
}

// Knocks the slider aside and then back to its current lane. For a lane at X 1.0, Left moves a
// slider resting there to 1.15 before MoveToSlide returns it. The speed set to 0 here is restored
// by OnTriggerExit.
void FunSlidePlayerBase::Hit(Direction direction) {
    VibrationManager::Vibrate(VibrationTypes::HeavyImpact);
    Trigger(direction == Direction::Left ? "JumpLeft" : "JumpRight");
    _moveSpeed = 0.0f;
    jv::Tweens::Cancel(_slideTween.Id());
    // MoveToSlide refuses to run while this is set, so the interrupted lane change must clear it
    // for the return move.
    IsMoving = false;
    const float aside = direction == Direction::Left ? kHitAside : -kHitAside;
    jv::Tweens::MoveAxis(GetObject(), jv::Axis::X, GetObject().Position().x + aside, kHitSeconds)
        .SetEase(jv::Ease::OutBack)
        .OnComplete([this] { MoveToSlide(nullptr, 0.0f); });
}

void FunSlidePlayerBase::Boost() {
    if (_settings.boostParticle) {
        _settings.boostParticle->SetRateOverTime(kBoostRate);
    }
    Trigger("Turbo");
    _moveSpeed = _settings.boostSpeed;
    OnBoost();
    jv::Tweens::DelayedCall(GetObject(), _settings.boostTime, [this] { EndBoost(); });
}

void FunSlidePlayerBase::EndBoost() {
    if (_settings.boostParticle) {
        _settings.boostParticle->SetRateOverTime(0.0f);
    }
    // Eases back to the default speed instead of dropping at once, by default from 10 to 6 in 0.15
    // s.
    jv::Tweens::Value(
        GetObject(), [this] { return _moveSpeed; }, _settings.defaultSpeed, kSpeedBackSeconds,
        [this](float speed) { _moveSpeed = speed; });
}

void FunSlidePlayerBase::EndAnim() {
    jv::Object& self = GetObject();
    if (_settings.rigidbody) {
        _settings.rigidbody->SetVelocity(jv::vec3(0.0f));
    }
    const float yaw = self.Euler().y;
    // Keeps the yaw but removes pitch and roll. The turn waits for completion because both tweens
    // write the rotation.
    jv::Tweens::Rotate(self, {0.0f, yaw, 0.0f}, kLevelSeconds).OnComplete([&self] {
        jv::Tweens::RotateAround(self, jv::kUp, kTurnDegrees, kTurnSeconds).SetEase(jv::Ease::OutBack);
    });
    jv::Tweens::MoveAxis(self, jv::Axis::Y, 0.0f, kDropSeconds);
    const float endZ = _settings.endPoint ? _settings.endPoint->Position().z : self.Position().z;
    jv::Tweens::MoveAxis(self, jv::Axis::Z, endZ, kGlideSeconds).OnComplete([this] {
        if (_settings.rigidbody) {
            // Made kinematic only once the glide has reached the end Z.
            _settings.rigidbody->SetKinematic(true);
        }
    });
}

void FunSlidePlayerBase::OnTriggerEnter(jv::Collider& other) {
    jv::Object& object = other.GetObject();
    const bool finishLine = object.Layer() == kFinishLineLayer;
    // A slider disabled by an earlier finish plays its ending without reporting a result.
    if (_isDisabled && finishLine) {
        EndAnim();
        if (auto* own = GetObject().Get<jv::Collider>()) {
            own->SetTrigger(false);
        }
        return;
    }
    if (auto* collectible = object.Get<FunSlideCollectible>()) {
        VibrationManager::Vibrate(VibrationTypes::Selection);
        Boost();
        collectible->Collected();
        OnCollectible();
    } else if (auto* slider = object.Get<FunSlidePlayerBase>()) {
        MeetSlider(*slider);
    } else if (finishLine) {
        // The level manager answers by disposing the sliders, which cancels their tweens. EndAnim
        // must come after, or its own tweens would be cancelled too.
        OnHitFinishLine.Raise(this);
        EndAnim();
    }
}

// A slider at rest is hit; one changing lanes is hit only if the other is changing lanes too. Hit
// clears IsMoving, so if both were moving and the other's handler runs next, it sees this one at
// rest and is not hit.
void FunSlidePlayerBase::MeetSlider(FunSlidePlayerBase& other) {
    if (IsMoving) {
        if (other.IsMoving) {
            Hit(other.LastDirection);
        }
        SwipeHitEnemy(LastDirection);
        return;
    }
    SwipeHitEnemy(other.LastDirection);
    Hit(other.LastDirection);
}

void FunSlidePlayerBase::OnTriggerExit(jv::Collider& other) {
    if (other.GetObject().Get<FunSlidePlayerBase>()) {
        // Goes to the default speed, even when the slider was boosting before contact.
        _moveSpeed = _settings.defaultSpeed;
    }
}

void FunSlidePlayerBase::Trigger(const char* name) {
    if (_settings.animator) {
        _settings.animator->Trigger(name);
    }
}

}  // namespace MiniGames::FunSlide_Minigame::FunSlideScripts
