/*
 * Turns each kind of wait into a step function that Step polls once per frame until it returns
 * true. The two timed starters wrap a deadline around a clock, the conditional one wraps a
 * predicate, and all three go through StartCoroutine. Init has to run before the facade's
 * CoroutineRunner() is used, because it binds the key read there.
 */
#include "sdk/core/CoroutineRunner.h"

#include <algorithm>
#include <memory>

#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkTime.h"

namespace com::quenzar::sdk {
namespace {

std::unique_ptr<QuenzarCoroutineRunner>& RunnerInstance() {
    static std::unique_ptr<QuenzarCoroutineRunner> runner;
    return runner;
}

std::function<bool()> WaitUntil(std::function<double()> clock, double seconds, std::function<void()> onComplete) {
    // The deadline is fixed here, not at the first step: clock 10 and 2 seconds give 12, and the
    // first step that reads 12 or more completes.
    const double end = clock() + seconds;
    return [clock = std::move(clock), end, onComplete = std::move(onComplete)] {
        if (clock() < end) {
            return false;
        }
        if (onComplete) {
            onComplete();
        }
        return true;
    };
}

}  // namespace

void QuenzarCoroutineRunner::Init() {
    auto& runner = RunnerInstance();
    // A second Init destroys the earlier runner, and its pending routines go without completing.
    runner = std::make_unique<QuenzarCoroutineRunner>();
    QuenzarCoroutineRunner* self = runner.get();
    QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(self, &QuenzarCoroutineRunner::Step));
    // Binding again overwrites the pointer to the replaced runner. The cast stores the interface
    // pointer type that the facade asks for.
    QuenzarSDK::FunctionBinder::Bind("Coroutines_GetCoroutineRunner",
                                     [self]() -> Value { return static_cast<ICoroutineRunner*>(self); });
    QuenzarSDK::SendSDKEvent("Unity_CoroutineRunner_OnReady");
}

RoutineHandle QuenzarCoroutineRunner::DoAfterSeconds(double seconds, std::function<void()> onComplete) {
    return StartCoroutine(WaitUntil(SdkTime::GameTime, seconds, std::move(onComplete)));
}

RoutineHandle QuenzarCoroutineRunner::DoAfterSecondsRealtime(double seconds, std::function<void()> onComplete) {
    return StartCoroutine(WaitUntil(SdkTime::UnscaledTime, seconds, std::move(onComplete)));
}

RoutineHandle QuenzarCoroutineRunner::DoAfterCondition(std::function<bool()> condition,
                                                       std::function<void()> onComplete) {
    return StartCoroutine([condition = std::move(condition), onComplete = std::move(onComplete)] {
        if (!condition()) {
            return false;
        }
        if (onComplete) {
            onComplete();
        }
        return true;
    });
}

RoutineHandle QuenzarCoroutineRunner::StartCoroutine(std::function<bool()> step) {
    // Handles are not reused, so stopping a finished routine removes nothing.
    const RoutineHandle handle = _nextHandle++;
    _routines.push_back({handle, std::move(step)});
    return handle;
}

void QuenzarCoroutineRunner::StopCoroutine(RoutineHandle handle) {
    std::erase_if(_routines, [handle](const Routine& routine) { return routine.handle == handle; });
}

void QuenzarCoroutineRunner::Step() {
    // Routines started during this step first run next frame; stopped ones are skipped.
    std::vector<RoutineHandle> running;
    for (const auto& routine : _routines) {
        running.push_back(routine.handle);
    }
    for (const RoutineHandle handle : running) {
        auto found = std::find_if(_routines.begin(), _routines.end(),
                                  [handle](const Routine& routine) { return routine.handle == handle; });
        if (found == _routines.end()) {
            continue;
        }
        // The step may add routines or stop itself, which would move or destroy the stored
        // function while it runs, so a copy is called. State that must last between frames
        // therefore has to be shared, not captured by value and mutated.
        auto step = found->step;
        if (step()) {
            StopCoroutine(handle);
        }
    }
}

}  // namespace com::quenzar::sdk
