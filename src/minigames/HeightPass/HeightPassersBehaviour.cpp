/*
 * Turns a queue guest's movements into chained tweens and answers the height test with a raycast.
 * A decision plays its animation and particles at once, then runs the delayed turn, whose
 * completion starts the walk through Move, whose completion calls the caller back. The height test
 * is separate: DetectHeight stores its answer, and IsSuitable returns the last one stored.
 */
#include "minigames/HeightPass/HeightPassersBehaviour.h"

#include <cmath>

#include "art/Effects.h"
#include "art/GuestRig.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace MiniGames::HeightPass_Minigame::HeightPassScripts {

namespace {

constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;

// `to` moved by whole turns to lie within half a turn of `from`, so that a turn takes the short way.
float NearestAngle(float from, float to) {
    // fmod keeps the sign of its first argument, so delta lies strictly between -360 and 360 and
    // one correction is enough: from 350 to 10 gives -340, then 20, and the result is 370.
    float delta = std::fmod(to - from, kFullTurn);
    if (delta > kHalfTurn) {
        delta -= kFullTurn;
    } else if (delta < -kHalfTurn) {
        delta += kFullTurn;
    }
    return from + delta;
}

}  // namespace

void HeightDetector::DetectHeight() {
    // Cleared first, so a missing marker or physics world counts as not tall enough instead of
    // keeping an earlier answer.
    _isSuitable = false;
    if (!_settings.detector) {
        return;
    }
    jv::PhysicsWorld* world = jv::PhysicsWorld::Of(_settings.detector->GetScene());
    if (!world) {
        return;
    }
    const jv::Ray ray{_settings.detector->Position(), _settings.detector->Forward()};
    jv::RaycastHit hit;
    _isSuitable = world->Raycast(ray, hit, kRayLength, _settings.rayTargetLayer);
}

void HeightPassersBehaviour::Move(const jv::Object& target, float time, std::function<void()> completion, float delay) {
    // Read now, even when the walk is delayed: the guest goes to where the target stood at the
    // call.
    const jv::vec3 to = target.Position();
    auto walk = [this, to, time, completion = std::move(completion)] {
        Trigger(Walk);
        jv::Tweens::Move(GetObject(), to, time).OnComplete([this, completion] {
            Trigger(Idle);
            if (completion) {
                completion();
            }
        });
    };
    if (delay > 0.0f) {
        jv::Tweens::DelayedCall(GetObject(), delay, walk);
    } else {
        walk();
    }
}

void HeightPassersBehaviour::TriggerOutAnimation(Choice choice, const jv::Object& exitPoint, float outTime,
                                                 std::function<void()> completion, float delay) {
    // Without a decision nothing plays and completion is never called.
    if (choice == Choice::None) {
        return;
    }
    const bool accepted = choice == Choice::Accept;
    Trigger(accepted ? Accept : Reject);
    Burst(accepted ? _settings.happyParticle : _settings.sadParticle);
    const float turnSeconds = accepted ? kAcceptTurnSeconds : kRejectTurnSeconds;
    // Move reads the exit's position only after the turn, so the exit object must live until then.
    const jv::Object* exit = &exitPoint;
    TurnTowards(exitPoint, turnSeconds, delay,
                [this, exit, outTime, completion = std::move(completion)] { Move(*exit, outTime, completion); });
}

void HeightPassersBehaviour::TurnTowards(const jv::Object& exitPoint, float seconds, float delay,
                                         std::function<void()> then) {
    jv::Object& self = GetObject();
    const jv::vec3 from = self.Euler();
    jv::vec3 to = exitPoint.Euler();
    // The goal is the exit's own rotation, not the direction to it. From yaw 0, an exit at 270
    // becomes -90, a quarter turn.
    to = {NearestAngle(from.x, to.x), NearestAngle(from.y, to.y), NearestAngle(from.z, to.z)};
    jv::Tweens::Rotate(self, to, seconds).SetDelay(delay).OnComplete(std::move(then));
}

void HeightPassersBehaviour::Trigger(const char* name) {
    if (_settings.animator) {
        _settings.animator->Trigger(name);
    }
}

void HeightPassersBehaviour::Burst(art::Effect* effect) {
    if (effect) {
        // The height is added in world space, so the guest's scale does not change it.
        effect->Burst(GetObject().Position() + jv::vec3(0.0f, _settings.particleHeight, 0.0f));
    }
}

}  // namespace MiniGames::HeightPass_Minigame::HeightPassScripts
