#pragma once
// Curve-driven value animations and small delays, run as timed routines on a host component, or on the
// scene's one AnimationHelper when no usable host is given.
//
// doStandardLerp calls its action each frame with the curve's value at t = elapsed / time (game time) and
// ends with the completion one frame after t has passed 1, so the last action sees a t at or just above 1;
// with a time of 0 it calls the action once with the curve's value at 1, then the completion.
// playOnNextFrame and playAfterFrames call back only when the host's object is active in the scene.
// playAfterDelay calls back at once for a delay of at most 0.001 s.

#include <functional>
#include <string>

#include "components/SingletonBehavior.h"
#include "engine/math/Space.h"
#include "engine/time/Easing.h"
#include "engine/time/Routine.h"

namespace VirtualKeyboard {

enum class AnimationCurveType {
    linear = 0,
    easeInEaseOut = 1,
    easeIn = 2,
    easeOut = 3,
    ring = 4,
    bounce = 5,
    overshoot = 6
};

struct AnimationCurves {
    jv::FloatCurve linear = jv::FloatCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    jv::FloatCurve easeInEaseOut = jv::FloatCurve::EaseInOut();
    jv::FloatCurve easeIn = jv::FloatCurve::Smooth({{0.0f, 0.0f}, {0.6f, 0.3f}, {1.0f, 1.0f}});
    jv::FloatCurve easeOut = jv::FloatCurve::Smooth({{0.0f, 0.0f}, {0.4f, 0.7f}, {1.0f, 1.0f}});
    jv::FloatCurve bounce = jv::FloatCurve::Smooth({{0.0f, 0.0f}, {0.6f, 1.0f}, {0.8f, 0.85f}, {1.0f, 1.0f}});
    jv::FloatCurve overshoot = jv::FloatCurve::Smooth({{0.0f, 0.0f}, {0.7f, 1.12f}, {1.0f, 1.0f}});
    jv::FloatCurve ring = jv::FloatCurve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
};

using LerpAction = std::function<void(float)>;
using Completion = std::function<void()>;

class AnimationHelper : public SingletonBehavior<AnimationHelper> {
public:
    static constexpr float kImmediateDelaySeconds = 0.001f;

    explicit AnimationHelper(AnimationCurves curves = {}) : _curves(std::move(curves)) {}

    static AnimationHelper& Get() { return *Instance("AnimationHelper"); }

    static jv::RoutineHandle lerpMe(float time, LerpAction action);
    static jv::RoutineHandle lerpMe(float time, LerpAction action, Completion completion);
    static jv::RoutineHandle lerpMe(jv::Component* host, float time, LerpAction action, Completion completion);
    static jv::RoutineHandle lerpMe(jv::Component* host, float time, const jv::FloatCurve& curve, LerpAction action,
                                    Completion completion);
    static jv::RoutineHandle lerpMe(jv::Component* host, float time, LerpAction action, Completion completion,
                                    const jv::FloatCurve& curve);
    static jv::RoutineHandle lerpMe(jv::Component* host, float time, LerpAction action);

    static jv::Routine doStandardLerp(float time, LerpAction action, Completion completion, jv::FloatCurve curve);
    const jv::FloatCurve& curveWithType(AnimationCurveType type) const;

    static jv::RoutineHandle playOnNextFrame(jv::Component& host, Completion completion);
    static jv::RoutineHandle playAfterFrames(jv::Component& host, int frameCount, Completion completion);
    static jv::RoutineHandle playAfterDelay(jv::Component& host, float delay, Completion completion);
    // Activates the effect's object and deactivates it `duration` + `decativateDelay` seconds later.
    static jv::RoutineHandle playThenDeactivate(jv::Object& particleObject, float duration,
                                                float decativateDelay = 0.0f);

    static float lerpNoClamp(float start, float end, float t) { return start + (end - start) * t; }
    static jv::vec3 lerpNoClamp(jv::vec3 start, jv::vec3 end, float t) { return start + (end - start) * t; }

private:
    static jv::Component& HostOrHelper(jv::Component* host);

    AnimationCurves _curves;
};

}  // namespace VirtualKeyboard
