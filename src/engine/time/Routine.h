#pragma once
// Timed routines: C++20 coroutines that wait on frames, physics steps and time.
//
//     Routine Blink(Object& lamp) {
//         for (int i = 0; i < 3; ++i) {
//             lamp.SetActive(!lamp.ActiveSelf());
//             co_await WaitSeconds(0.25f);
//         }
//     }
//     StartRoutine(component, Blink(lamp));
//
// Contract:
// - A routine runs only once started with a host (engine/time/Host.h); `StartRoutine` runs it at once up to
//   its first wait, and returns a handle. It is stopped by handle, by owner, by scope, or by its owner
//   ending: once the owner has ended the routine is never resumed again and its coroutine frame (with
//   everything it holds) is destroyed at the next routine pass.
// - Waits: `NextFrame` / `WaitFrames` (resume in a later frame's routine pass), `EndOfFrame` (this frame's
//   end-of-frame pass, or the next one's when already there), `NextPhysicsStep`, `WaitSeconds` (scaled game
//   time), `WaitRealSeconds` (unscaled), `WaitUntil` / `WaitWhile` (checked at once, then each frame).
//   Time waits count from the frame after the wait began. `co_await` on another Routine runs it inside this
//   one to its end; an exception it lets out arrives at that `co_await`.
// - While the host's scope is paused its routines do not resume and their waits do not count down;
//   resuming the scope continues them where they stood.
// - An exception that leaves a started routine is logged and ends that routine only.
// - A routine may stop itself or others, and start new ones, from inside its body; stopping takes effect
//   at its next wait.
//
// Call order, from the frame loop: Routines::RunPhysicsStep after the scene's physics-step callbacks of
// each step, Routines::RunFrame after the scene's frame callbacks, Routines::RunEndOfFrame after drawing.
//
// Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/time/Host.h"

namespace jv {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

    // Hands the coroutine frame over; for the scheduler.
    Handle Release();

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

enum class WaitKind { None, Frames, EndOfFrame, PhysicsStep, ScaledSeconds, RealSeconds, Until, While };

// What a routine waits on. Made by the functions below; `co_await` it.
struct Wait {
    WaitKind kind = WaitKind::None;
    double amount = 0.0;  // frames or seconds
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

Wait NextFrame();
Wait WaitFrames(int frames);
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

struct RoutineHandle {
    std::uint64_t id = 0;  // 0 never names a routine
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

RoutineHandle StartRoutine(const Host& host, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopRoutines(const Owner& owner);  // every routine whose host is this owner, or on this object
void StopRoutinesInScope(ScopeId scope);

class Routines {
public:
    static void RunFrame();
    static void RunEndOfFrame();
    static void RunPhysicsStep();

    static bool IsRunning(RoutineHandle handle);
    static std::size_t Count();  // routines not yet finished or stopped
    // Stops and destroys every routine; for tests and shutdown.
    static void Reset();
};

}  // namespace jv
