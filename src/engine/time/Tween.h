#pragma once
// Tweens: values, transforms and delayed calls that change over time.
//
//     Tweens::Move(coin, target, 0.4f).SetEase(Ease::OutBack).OnComplete([&] { Collect(); });
//     Tweens::Value(bar, 0.0f, 1.0f, 0.2f, [&](float fill) { SetFill(fill); });
//     Tweens::DelayedCall(level, 0.6f, [&] { NextCustomer(); }).SetUnscaled();
//
// Contract:
// - Every tween has a host (engine/time/Host.h). A tween whose host has ended stops silently: no further
//   update, no completion. A tween on an inactive object keeps running. While the host's scope is paused
//   the tween (and its delay) stands still; resuming continues it where it stood.
// - A tween that is not given its start value reads it at its first update, that is in the first tween
//   pass after its delay has run out, never when it is made. That first update already advances it by the
//   pass's delta, so a tween that is restarted every frame still moves.
// - Ids come from one 64-bit counter and are never reused. A `Tween` handle to an ended tween does nothing.
// - Callbacks (setters, OnUpdate, OnComplete) may start, cancel and retime tweens, their own included.
//   A tween started during the tween pass first updates in the next one. An exception that leaves a
//   callback is logged and ends that callback only.
// - Loops: `SetLoops(count, mode)` runs the tween `count` times (kLoopForever: until cancelled). In
//   ping-pong mode one loop is there and back again. OnComplete runs once, when the last loop ends; with
//   `SetCompleteOnRepeat` it also runs at the end of each loop.
// - Punch and shake swing around the start value and end exactly on it.
// - Cancelling with `callOnComplete` runs the tween's completion once (also for an endless loop).
//
// Call order, from the frame loop: Tweens::Update once a frame, after routines and before animators.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/math/Space.h"
#include "engine/time/Easing.h"
#include "engine/time/Host.h"

namespace jv {

class Object;

using TweenId = std::uint64_t;
inline constexpr int kLoopForever = -1;

enum class LoopMode { Restart, PingPong };
// Fluent settings on one tween, by id. Set them right after making the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : _id(id) {}

    TweenId Id() const { return _id; }
    bool IsRunning() const;  // not yet completed or cancelled

    Tween& SetEase(Ease ease);
    Tween& SetCurve(FloatCurve curve);  // eased progress from an authored curve over [0, 1]
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetCompleteOnRepeat(bool each = true);
    Tween& OnUpdate(std::function<void(float progress)> onUpdate);  // linear progress of the loop, 0..1
    Tween& OnComplete(std::function<void()> onComplete);            // replaces any earlier one
    Tween& AddOnComplete(std::function<void()> onComplete);         // runs after the ones set before

    float Duration() const;  // seconds of one loop; 0 for an ended tween
    float Delay() const;

private:
    TweenId _id = 0;
};

// A sequence runs its tweens one after another. Build it in one go: appending shifts each tween's start
// to the end of what was appended before, counted from when the sequence was made.
class TweenSequence {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenId id) : _id(id) {}

    TweenId Id() const { return _id; }
    TweenSequence& Append(Tween tween);
    TweenSequence& Insert(float atSeconds, Tween tween);
    TweenSequence& AppendDelay(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    float Duration() const;  // seconds up to the end of the last appended step

private:
    TweenId _id = 0;
};

class Tweens {
public:
    // Values. With a getter in place of `from`, the start value is read at the first update.
    static Tween Value(const Host& host, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(const Host& host, vec2 from, vec2 to, float seconds, std::function<void(vec2)> set);
    static Tween Value(const Host& host, vec3 from, vec3 to, float seconds, std::function<void(vec3)> set);
    static Tween Value(const Host& host, vec4 from, vec4 to, float seconds, std::function<void(vec4)> set);
    static Tween Value(const Host& host, std::function<float()> get, float to, float seconds,
                       std::function<void(float)> set);
    static Tween Value(const Host& host, std::function<vec3()> get, vec3 to, float seconds,
                       std::function<void(vec3)> set);
    // Colours (and anything else four-wide) through a getter and a setter: images, texts, materials.
    static Tween Colour(const Host& host, std::function<vec4()> get, vec4 to, float seconds,
                        std::function<void(vec4)> set);

    // Transforms of the host object.
    static Tween Move(Object& object, vec3 to, float seconds);
    static Tween MoveLocal(Object& object, vec3 to, float seconds);
    static Tween MoveAxis(Object& object, Axis axis, float to, float seconds);
    static Tween MoveLocalAxis(Object& object, Axis axis, float to, float seconds);
    static Tween Scale(Object& object, vec3 to, float seconds);
    static Tween ScaleAxis(Object& object, Axis axis, float to, float seconds);
    // Euler angles in degrees, tweened as numbers: 0 to 720 turns twice.
    static Tween Rotate(Object& object, vec3 eulerTo, float seconds);
    static Tween RotateLocal(Object& object, vec3 eulerTo, float seconds);
    // Turns `degrees` about an axis of the object's own (local) frame, from its rotation at the start.
    static Tween RotateAround(Object& object, vec3 axis, float degrees, float seconds);

    // Swings by `amount` away from the start and back, ending where it began.
    static Tween PunchPosition(Object& object, vec3 amount, float seconds);
    static Tween PunchScale(Object& object, vec3 amount, float seconds);
    static Tween PunchRotation(Object& object, vec3 degrees, float seconds);
    static Tween ShakePosition(Object& object, vec3 strength, float seconds);
    static Tween ShakeRotation(Object& object, vec3 degrees, float seconds);
    static Tween ShakeScale(Object& object, vec3 strength, float seconds);

    static Tween DelayedCall(const Host& host, float seconds, std::function<void()> call);
    static TweenSequence Sequence(const Host& host);

    // Control by id (of a tween or a sequence). Unknown and ended ids are ignored.
    static void Cancel(TweenId id, bool callOnComplete = false);
    static void Pause(TweenId id);
    static void Resume(TweenId id);
    static bool IsPaused(TweenId id);
    static void SetTime(TweenId id, float seconds);  // time into the current loop
    static void SetProgress(TweenId id, float progress);
    static void SetDuration(TweenId id, float seconds);
    static void SetFromTo(TweenId id, vec4 from, vec4 to);  // float tweens use x, vec3 tweens x, y, z

    // Control by object, scope, or everything.
    static void CancelAll(const Owner& hostOrObject, bool callOnComplete = false);
    static void CancelInScope(ScopeId scope);
    static void CancelAll();
    static bool IsTweening(const Object& object);
    static bool IsTweening(TweenId id);
    static std::size_t Count();

    static void Reserve(std::size_t tweens);
    static void Update();
    // Drops every tween without callbacks; the id counter goes on. For tests and shutdown.
    static void Reset();
};

}  // namespace jv
