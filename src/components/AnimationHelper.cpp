/*
 * Turns elapsed time into curve values and postpones callbacks, using coroutines that a component
 * drives. The lerpMe overloads fill in defaults and converge on the one taking a trailing curve,
 * which picks the component to run on and starts doStandardLerp. The play functions start the
 * small wait routines above them, or call back directly when there is nothing to wait for. Curves
 * come from the shared helper instance, even when a host runs the routine.
 */
#include "components/AnimationHelper.h"

#include "engine/time/Time.h"

namespace VirtualKeyboard {
namespace {

jv::Routine AfterFrames(int frameCount, Completion completion) {
    co_await jv::WaitFrames(frameCount);
    completion();
}

jv::Routine AfterSeconds(float seconds, Completion completion) {
    co_await jv::WaitSeconds(seconds);
    completion();
}

// Holds a Ref rather than a plain reference, so an object destroyed during the wait yields null
// and is left alone.
jv::Routine ActiveFor(jv::Ref<jv::Object> object, float seconds) {
    co_await jv::WaitSeconds(seconds);
    if (jv::Object* alive = object.Get()) {
        alive->SetActive(false);
    }
}

}  // namespace

// A null, disabled or inactive host is replaced by the helper, so the routine still runs but is
// not bound to that host.
jv::Component& AnimationHelper::HostOrHelper(jv::Component* host) {
    if (host && host->IsActiveAndEnabled()) {
        return *host;
    }
    return Get();
}

jv::RoutineHandle AnimationHelper::lerpMe(float time, LerpAction action) {
    return lerpMe(nullptr, time, std::move(action), nullptr, Get().curveWithType(AnimationCurveType::linear));
}

jv::RoutineHandle AnimationHelper::lerpMe(float time, LerpAction action, Completion completion) {
    return lerpMe(nullptr, time, std::move(action), std::move(completion),
                  Get().curveWithType(AnimationCurveType::linear));
}

// With a host and a completion but no curve, the default is easeInEaseOut; the overloads lacking
// either one default to linear.
jv::RoutineHandle AnimationHelper::lerpMe(jv::Component* host, float time, LerpAction action, Completion completion) {
    return lerpMe(host, time, std::move(action), std::move(completion),
                  Get().curveWithType(AnimationCurveType::easeInEaseOut));
}

jv::RoutineHandle AnimationHelper::lerpMe(jv::Component* host, float time, const jv::FloatCurve& curve,
                                          LerpAction action, Completion completion) {
    return lerpMe(host, time, std::move(action), std::move(completion), curve);
}

jv::RoutineHandle AnimationHelper::lerpMe(jv::Component* host, float time, LerpAction action, Completion completion,
                                          const jv::FloatCurve& curve) {
    return jv::StartRoutine(HostOrHelper(host), doStandardLerp(time, std::move(action), std::move(completion), curve));
}

jv::RoutineHandle AnimationHelper::lerpMe(jv::Component* host, float time, LerpAction action) {
    return lerpMe(host, time, std::move(action), nullptr, Get().curveWithType(AnimationCurveType::linear));
}

// Parameters are taken by value because the coroutine outlives the call that started it, and a
// caller's curve may be gone by then.
jv::Routine AnimationHelper::doStandardLerp(float time, LerpAction action, Completion completion,
                                            jv::FloatCurve curve) {
    // Handled apart because the loop divides by time.
    if (time == 0.0f) {
        action(curve.Evaluate(1.0f));
        if (completion) {
            completion();
        }
        co_return;
    }
    const double start = jv::Time::Now();
    float previous = 0.0f;
    while (true) {
        const auto t = static_cast<float>((jv::Time::Now() - start) / time);
        // Tests the previous frame's t, so the action has already run once beyond 1. With time 0.5
        // and frames 0.25 s apart, t goes 0, 0.5, 1.0, 1.5, and the loop ends on the frame after
        // 1.5.
        if (previous > 1.0f) {
            break;
        }
        action(curve.Evaluate(t));
        previous = t;
        co_await jv::NextFrame();
    }
    if (completion) {
        completion();
    }
}

const jv::FloatCurve& AnimationHelper::curveWithType(AnimationCurveType type) const {
    switch (type) {
        case AnimationCurveType::linear:
            return _curves.linear;
        case AnimationCurveType::easeIn:
            return _curves.easeIn;
        case AnimationCurveType::easeOut:
            return _curves.easeOut;
        case AnimationCurveType::ring:
            return _curves.ring;
        case AnimationCurveType::bounce:
            return _curves.bounce;
        case AnimationCurveType::overshoot:
            return _curves.overshoot;
        // Leaves the switch for the final return, which also serves values outside the enum.
        case AnimationCurveType::easeInEaseOut:
            break;
    }
    return _curves.easeInEaseOut;
}

jv::RoutineHandle AnimationHelper::playOnNextFrame(jv::Component& host, Completion completion) {
    return playAfterFrames(host, 1, std::move(completion));
}

jv::RoutineHandle AnimationHelper::playAfterFrames(jv::Component& host, int frameCount, Completion completion) {
    // Checked before the frame count, so an inactive host drops the completion even for a count of
    // 0.
    if (!host.GetObject().ActiveInHierarchy()) {
        return {};
    }
    if (frameCount <= 0) {
        completion();
        return {};
    }
    return jv::StartRoutine(host, AfterFrames(frameCount, std::move(completion)));
}

jv::RoutineHandle AnimationHelper::playAfterDelay(jv::Component& host, float delay, Completion completion) {
    // The completion runs before this function returns, and the handle is empty, so callers must
    // have their state ready beforehand.
    if (delay <= kImmediateDelaySeconds) {
        completion();
        return {};
    }
    return jv::StartRoutine(HostOrHelper(&host), AfterSeconds(delay, std::move(completion)));
}

jv::RoutineHandle AnimationHelper::playThenDeactivate(jv::Object& particleObject, float duration,
                                                      float decativateDelay) {
    particleObject.SetActive(true);
    // Runs on the helper, so the timer does not depend on the effect's own object staying active.
    return jv::StartRoutine(Get(), ActiveFor(jv::Ref<jv::Object>(particleObject), duration + decativateDelay));
}

}  // namespace VirtualKeyboard
