/*
 * Runs coroutines as tasks in one list, which a frame pass, an end-of-frame pass and a physics
 * pass walk. Starting a routine resumes it at once; a `co_await` on a Wait then finds the task
 * through the scheduler's `current` pointer and leaves in it the wait and the handle to resume. A
 * pass resumes the tasks whose wait is over. Stopping marks a task, and Compact destroys its frame
 * once no pass or start is in progress.
 */
#include "engine/time/Routine.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace jv {
namespace {

struct Task {
    std::uint64_t id = 0;
    Host host;
    // Owned by the task after Release; a coroutine handle frees nothing by itself, so Compact
    // destroys it.
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine, where resumption continues
    Wait wait;
    std::uint64_t stamp = 0;  // frame, or pass serial, when the wait began
    bool finished = false;
    bool stopped = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t nextId = 0;
    std::uint64_t endOfFramePasses = 0;
    std::uint64_t physicsPasses = 0;
    Task* current = nullptr;  // the task whose routine is running now
    int depth = 0;            // passes and starts in progress
};

Scheduler& State() {
    static Scheduler scheduler;
    return scheduler;
}

// An ended owner is noticed here by asking the host, so nothing has to tell the scheduler when an
// owner goes away.
bool Ended(const Task& task) {
    return task.finished || task.stopped || !task.host.Alive();
}

std::uint64_t StampFor(WaitKind kind) {
    auto& scheduler = State();
    switch (kind) {
        case WaitKind::EndOfFrame:
            return scheduler.endOfFramePasses;
        case WaitKind::PhysicsStep:
            return scheduler.physicsPasses;
        default:
            return Time::FrameCount();
    }
}

void LogFailure(const Task& task) {
    try {
        std::rethrow_exception(task.root.promise().error);
    } catch (const std::exception& error) {
        Log::Exception("Exception in routine {}: {}", task.id, error.what());
    } catch (...) {
        Log::Exception("Exception in routine {}", task.id);
    }
}

void Resume(Task& task) {
    auto& scheduler = State();
    // Saved and put back, since the body may start another routine, which nests a second call of
    // this function.
    Task* outer = std::exchange(scheduler.current, &task);
    // Cleared before resuming, because the body stores its next wait in the task while `resume`
    // runs.
    task.wait = Wait{};
    task.leaf.resume();
    scheduler.current = outer;
    if (task.root.done()) {
        task.finished = true;
        if (task.root.promise().error) {
            LogFailure(task);
        }
    }
}

// Destroys the frames of ended tasks. Frames are destroyed after they left the list, since their
// destructors may start or stop routines.
void Compact() {
    auto& scheduler = State();
    // A running pass indexes the list and holds references to tasks, and a frame must not be
    // destroyed while its routine executes. The outermost pass or start compacts when it ends.
    if (scheduler.depth > 0) {
        return;
    }
    std::vector<std::unique_ptr<Task>> ended;
    std::erase_if(scheduler.tasks, [&](std::unique_ptr<Task>& task) {
        if (!Ended(*task)) {
            return false;
        }
        ended.push_back(std::move(task));
        return true;
    });
    for (auto& task : ended) {
        task->root.destroy();
    }
}

// True when the waiting task may resume in the current pass, counting its time down on the way.
bool FrameWaitIsOver(Task& task) {
    Wait& wait = task.wait;
    const std::uint64_t frame = Time::FrameCount();
    // WaitFrames(2) begun in frame 10 is refused in frame 10, counts down to 1 in frame 11 and to
    // 0 in frame 12, where it resumes.
    if (frame <= task.stamp) {
        return false;
    }
    switch (wait.kind) {
        case WaitKind::Frames:
            wait.amount -= 1.0;
            return wait.amount <= 0.0;
        case WaitKind::ScaledSeconds:
            wait.amount -= Time::Delta();
            return wait.amount <= 0.0;
        case WaitKind::RealSeconds:
            wait.amount -= Time::UnscaledDelta();
            return wait.amount <= 0.0;
        case WaitKind::Until:
        case WaitKind::While:
            return wait.await_ready();
        default:
            return false;
    }
}

bool PassWaitIsOver(Task& task, WaitKind kind, std::uint64_t pass) {
    return task.wait.kind == kind && task.stamp < pass;
}

template <class Ready>
void RunPass(Ready&& ready) {
    auto& scheduler = State();
    ++scheduler.depth;
    // Fixed before the loop: routines started during the pass are appended behind it and have
    // already run to their first wait. Indexing survives the growth, and a task stays put behind
    // its unique_ptr.
    const std::size_t count = scheduler.tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *scheduler.tasks[i];
        // `ready` comes last because it counts time down, which must not happen for a paused host.
        if (Ended(task) || task.host.Paused() || !ready(task)) {
            continue;
        }
        Resume(task);
    }
    --scheduler.depth;
    Compact();
}

Task* Find(std::uint64_t id) {
    for (auto& task : State().tasks) {
        if (task->id == id) {
            return task.get();
        }
    }
    return nullptr;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Routine::Handle Routine::Release() {
    return std::exchange(_handle, {});
}

// A finished child hands control straight to its parent, which becomes the leaf. A root has no
// parent, so control returns to Resume, with the frame still there for its `done` and error
// checks.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const std::coroutine_handle<> parent = finished.promise().continuation;
    Task* task = State().current;
    if (!parent || !task) {
        return std::noop_coroutine();
    }
    task->leaf = parent;
    return parent;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    _handle.promise().continuation = awaiting;
    if (Task* task = State().current) {
        task->leaf = _handle;
    }
    return _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

// Time waits are never ready at once, so WaitSeconds(0) still gives up the current frame, while
// WaitFrames(0) goes on without suspending. An empty condition counts as met.
bool Wait::await_ready() const {
    switch (kind) {
        case WaitKind::Until:
            return !condition || condition();
        case WaitKind::While:
            return !condition || !condition();
        case WaitKind::Frames:
            return amount <= 0.0;
        case WaitKind::None:
            return true;
        default:
            return false;
    }
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Task* task = State().current;
    if (!task) {
        Log::Error("A routine waited without being started; it will not resume");
        return;
    }
    task->leaf = waiting;
    task->wait = std::move(*this);
    task->stamp = StampFor(task->wait.kind);
}

Wait NextFrame() {
    return WaitFrames(1);
}
Wait WaitFrames(int frames) {
    return {.kind = WaitKind::Frames, .amount = static_cast<double>(frames)};
}
Wait EndOfFrame() {
    return {.kind = WaitKind::EndOfFrame};
}
Wait NextPhysicsStep() {
    return {.kind = WaitKind::PhysicsStep};
}
Wait WaitSeconds(float seconds) {
    return {.kind = WaitKind::ScaledSeconds, .amount = seconds};
}
Wait WaitRealSeconds(float seconds) {
    return {.kind = WaitKind::RealSeconds, .amount = seconds};
}
Wait WaitUntil(std::function<bool()> condition) {
    return {.kind = WaitKind::Until, .condition = std::move(condition)};
}
Wait WaitWhile(std::function<bool()> condition) {
    return {.kind = WaitKind::While, .condition = std::move(condition)};
}

RoutineHandle StartRoutine(const Host& host, Routine routine) {
    auto& scheduler = State();
    auto task = std::make_unique<Task>(Task{.id = ++scheduler.nextId, .host = host, .root = routine.Release()});
    if (!task->root) {
        return {};
    }
    task->leaf = task->root;
    Task& started = *task;
    scheduler.tasks.push_back(std::move(task));
    // Keeps a nested stop or start from freeing this task while its first stretch runs.
    ++scheduler.depth;
    Resume(started);
    --scheduler.depth;
    // Read before Compact, which frees a task that has already finished or stopped itself.
    const RoutineHandle handle{started.id};
    Compact();
    return handle;
}

// Outside a pass or start the frame is destroyed before this returns; inside one it is kept until
// the outermost ends.
void StopRoutine(RoutineHandle handle) {
    if (Task* task = Find(handle.id)) {
        task->stopped = true;
    }
    Compact();
}

void StopRoutines(const Owner& owner) {
    for (auto& task : State().tasks) {
        if (task->host.BelongsTo(owner.Life())) {
            task->stopped = true;
        }
    }
    Compact();
}

void StopRoutinesInScope(ScopeId scope) {
    for (auto& task : State().tasks) {
        if (task->host.Scope() == scope) {
            task->stopped = true;
        }
    }
    Compact();
}

void Routines::RunFrame() {
    RunPass(FrameWaitIsOver);
}

void Routines::RunEndOfFrame() {
    // Raised before the pass: a wait stamped 4 resumes in pass 5, but one begun during pass 5 is
    // stamped 5 and holds until pass 6.
    const std::uint64_t pass = ++State().endOfFramePasses;
    RunPass([pass](Task& task) { return PassWaitIsOver(task, WaitKind::EndOfFrame, pass); });
}

void Routines::RunPhysicsStep() {
    const std::uint64_t pass = ++State().physicsPasses;
    RunPass([pass](Task& task) { return PassWaitIsOver(task, WaitKind::PhysicsStep, pass); });
}

bool Routines::IsRunning(RoutineHandle handle) {
    const Task* task = Find(handle.id);
    return task && !Ended(*task);
}

std::size_t Routines::Count() {
    std::size_t running = 0;
    for (const auto& task : State().tasks) {
        running += !Ended(*task);
    }
    return running;
}

// The id counter keeps running, so handles from before a reset do not match later routines.
void Routines::Reset() {
    for (auto& task : State().tasks) {
        task->stopped = true;
    }
    Compact();
}

}  // namespace jv
