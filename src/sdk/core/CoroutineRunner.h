#pragma once
// The SDK's runner of timed routines, reached through QuenzarSDK::CoroutineRunner().
//
// Routines advance once per frame, on the bus's "Unity_OnUpdate": a routine never finishes inside the
// call that started it. `DoAfterSeconds` counts game time (scaled), `DoAfterSecondsRealtime` real time.
// A routine is a step function called each frame until it returns true.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"

namespace com::quenzar::sdk {

using RoutineHandle = std::uint64_t;

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual RoutineHandle DoAfterSeconds(double seconds, std::function<void()> onComplete) = 0;
    virtual RoutineHandle DoAfterSecondsRealtime(double seconds, std::function<void()> onComplete) = 0;
    virtual RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) = 0;
    virtual RoutineHandle StartCoroutine(std::function<bool()> step) = 0;
    virtual void StopCoroutine(RoutineHandle handle) = 0;
};

// An owner, so that its frame listener ends with it when a later start of the SDK makes a new runner.
class QuenzarCoroutineRunner : public ICoroutineRunner, public jv::Owner {
public:
    // Start-up hook (before the first scene loads): makes the single runner, binds
    // "Coroutines_GetCoroutineRunner" and sends "Unity_CoroutineRunner_OnReady".
    static void Init();

    RoutineHandle DoAfterSeconds(double seconds, std::function<void()> onComplete) override;
    RoutineHandle DoAfterSecondsRealtime(double seconds, std::function<void()> onComplete) override;
    RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) override;
    RoutineHandle StartCoroutine(std::function<bool()> step) override;
    void StopCoroutine(RoutineHandle handle) override;

    std::size_t RunningCount() const { return _routines.size(); }

private:
    struct Routine {
        RoutineHandle handle = 0;
        std::function<bool()> step;
    };

    void Step();

    std::vector<Routine> _routines;
    RoutineHandle _nextHandle = 1;
};

}  // namespace com::quenzar::sdk
