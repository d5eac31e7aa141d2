#pragma once
// A lazily made runner of small timed routines, and the routines' builders. Each builder returns a
// routine that the caller starts on a host of its own (jv::StartRoutine); the manager itself is a host for
// callers without one. Waits run in game time unless a builder says otherwise.
//
// - WaitForSecondsCoroutine: adds each frame's game-time delta, ends at once when the interrupt holds,
//   otherwise waits a frame and ends once the elapsed time reaches the duration. A duration <= 0 still
//   waits one frame.
// - RunDelayedCoroutine: that wait, then the action (an interrupt only shortens the wait).
// - RunDelayedInFramesCoroutine / WaitForFramesCoroutine: frame counts.
// - LerpCoroutine: calls lerp(t) for t from 0 up to 1 over the duration (physics steps or frames), then
//   the completion; an interrupt calls the completion at once. Without a lerp it logs
//   "LerpCoroutine --> lerpAction cannot be null!".

#include <functional>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace MiniGameSystem {

class CoroutineManager : public jv::Component {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    struct DelayedWork {
        DelayedWork(float delayInSeconds, Action action) : DelayInSeconds(delayInSeconds), Action(std::move(action)) {}
        float DelayInSeconds;
        std::function<void()> Action;
    };

    // The live manager; made on a new scene object "CoroutineManager" of the current scene when none lives.
    static CoroutineManager& Instance();

    static jv::Routine WaitForSecondsCoroutine(float duration, Condition interrupt = nullptr);
    static jv::Routine RunDelayedCoroutine(float delayInSeconds, Action action, Condition interrupt = nullptr);
    static jv::Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    static jv::Routine WaitForFramesCoroutine(int delayInFrames);
    static jv::Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction, Condition interrupt,
                                     float durationInSeconds, bool useFixedUpdate);

protected:
    void OnCreate() override;

private:
    static inline jv::Ref<CoroutineManager> instance;
};

}  // namespace MiniGameSystem
