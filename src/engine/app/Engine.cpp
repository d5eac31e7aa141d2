/*
 * Keeps the registered works in one process-wide state, by phase, and runs them in registration
 * order. A caller asks Held before each frame and then runs either RunHeldFrame or RunFrame. Both
 * count the frame, and so does a frozen one, but only an unfrozen RunFrame asks for physics steps
 * and reaches the game's phases. Apart from the atomic frame count, the state has no locking here,
 * so it belongs to the thread that runs the loop.
 */
#include "engine/app/Engine.h"

#include <atomic>
#include <chrono>
#include <exception>

#include "engine/base/Log.h"

namespace jv {
namespace {

// The name is only used to say in the log which work threw.
struct NamedWork {
    std::string name;
    Engine::Work work;
};

// The arrays are indexed by the phase enums and sized by their Count, so Count must stay the last
// enumerator.
struct Loop {
    std::array<std::vector<NamedWork>, static_cast<std::size_t>(FramePhase::Count)> frame;
    std::array<std::vector<NamedWork>, static_cast<std::size_t>(StartupPhase::Count)> startup;
    Engine::StepCounter steps = [] { return 1; };
    bool drawing = true;
    std::function<bool()> programsReady;
    bool holdUntilProgramsReady = false;
    bool inHeldFrame = false;
    long long heldFromFrame = 0;  // logged when the hold ends, with the time it took
    std::chrono::steady_clock::time_point heldFrom;
    bool frozen = false;
    bool quitRequested = false;
    std::atomic<long long> frameCount{0};  // read by watchers on other threads
    Event<bool> paused;
    Event<bool> focused;
    Event<> quitting;
};

// Built at the first call, so registration does not depend on the order in which static objects
// are initialised.
Loop& State() {
    static Loop loop;
    return loop;
}

// Each work has its own try block, so one that throws is logged and the rest of the phase still
// runs. A work must not add to the phase being run: push_back may move the vector this loop is
// walking.
void RunAll(const std::vector<NamedWork>& works) {
    for (const auto& each : works) {
        try {
            each.work();
        } catch (const std::exception& error) {
            Log::Exception("{}: {}", each.name, error.what());
        } catch (...) {
            Log::Exception("{}: unknown exception", each.name);
        }
    }
}

const std::vector<NamedWork>& Phase(FramePhase phase) {
    return State().frame[static_cast<std::size_t>(phase)];
}

// The loop still turns while frozen or held: it draws and counts the frame, so whoever watches for a hung
// loop sees it move.
void DrawAndCount() {
    auto& loop = State();
    if (loop.drawing) {
        RunAll(Phase(FramePhase::Draw));
    }
    ++loop.frameCount;
}

}  // namespace

void Engine::AddFrameWork(FramePhase phase, std::string name, Work work) {
    State().frame[static_cast<std::size_t>(phase)].push_back({std::move(name), std::move(work)});
}

void Engine::AddStartupHook(StartupPhase phase, std::string name, Work work) {
    State().startup[static_cast<std::size_t>(phase)].push_back({std::move(name), std::move(work)});
}

void Engine::SetStepCounter(StepCounter counter) {
    State().steps = std::move(counter);
}

void Engine::RunStartupPhase(StartupPhase phase) {
    RunAll(State().startup[static_cast<std::size_t>(phase)]);
}

void Engine::RunFrame() {
    auto& loop = State();
    RunAll(Phase(FramePhase::MainThreadWork));
    // Tested after the main-thread work, so a completion that freezes or thaws the game takes
    // effect in this same frame. A freeze set in a later phase lets the current frame finish.
    if (loop.frozen) {
        DrawAndCount();
        return;
    }
    RunAll(Phase(FramePhase::Input));
    // Asked once per unfrozen frame. With 0 steps the physics phase is skipped, with 3 all its
    // works run in order three times. The call is outside RunAll, so an exception from the
    // counter, or an empty one, leaves RunFrame before the frame is counted.
    const int steps = loop.steps();
    for (int step = 0; step < steps; ++step) {
        RunAll(Phase(FramePhase::PhysicsStep));
    }
    for (FramePhase phase :
         {FramePhase::Frame, FramePhase::Routines, FramePhase::Tweens, FramePhase::Animators, FramePhase::LateFrame}) {
        RunAll(Phase(phase));
    }
    if (loop.drawing) {
        RunAll(Phase(FramePhase::Draw));
    }
    RunAll(Phase(FramePhase::EndOfFrame));
    RunAll(Phase(FramePhase::Destroy));
    ++loop.frameCount;
}

void Engine::SetDrawing(bool drawing) {
    State().drawing = drawing;
}
bool Engine::Drawing() {
    return State().drawing;
}

void Engine::SetProgramsReadyCheck(std::function<bool()> check) {
    State().programsReady = std::move(check);
}
// The order of the tests matters: without drawing, the check is not called at all, and an unset
// check counts as ready.
bool Engine::ProgramsReady() {
    const Loop& loop = State();
    return !loop.drawing || !loop.programsReady || loop.programsReady();
}

// Calling this again during a hold starts its frame count and time afresh, or drops the hold
// without the closing log line if the programs have become ready.
void Engine::HoldUntilProgramsReady() {
    Loop& loop = State();
    loop.holdUntilProgramsReady = !ProgramsReady();
    if (loop.holdUntilProgramsReady) {
        loop.heldFromFrame = loop.frameCount;
        loop.heldFrom = std::chrono::steady_clock::now();
        Log::Info("The game is held until the drawing programs are ready");
    }
}

// More than a query: the first call that finds the programs ready ends the hold and logs it. A
// hold begun at frame count 10 and ended at 13 is logged as 3 frames.
bool Engine::Held() {
    Loop& loop = State();
    if (loop.holdUntilProgramsReady && ProgramsReady()) {
        loop.holdUntilProgramsReady = false;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - loop.heldFrom;
        Log::Info("The hold for the drawing programs ended after {} frames, {:.2f} s",
                  loop.frameCount - loop.heldFromFrame, took.count());
    }
    return loop.holdUntilProgramsReady;
}

// The main-thread work phase is not run here, so what it would deliver waits for the first normal
// frame. RunAll lets no exception out of a work, so the flag is lowered again even when one
// throws.
void Engine::RunHeldFrame() {
    auto& loop = State();
    loop.inHeldFrame = true;
    RunAll(Phase(FramePhase::Input));
    DrawAndCount();
    loop.inHeldFrame = false;
}

bool Engine::InHeldFrame() {
    return State().inHeldFrame;
}

bool Engine::GameStandsStill() {
    const Loop& loop = State();
    return loop.frozen || loop.inHeldFrame;
}

Event<bool>& Engine::Paused() {
    return State().paused;
}
Event<bool>& Engine::Focused() {
    return State().focused;
}
Event<>& Engine::Quitting() {
    return State().quitting;
}

void Engine::RequestQuit() {
    State().quitRequested = true;
}
bool Engine::QuitRequested() {
    return State().quitRequested;
}

// Fields are cleared one by one because the atomic count makes Loop unassignable. The drawing
// switch keeps its value.
void Engine::Reset() {
    auto& loop = State();
    for (auto& works : loop.frame) {
        works.clear();
    }
    for (auto& works : loop.startup) {
        works.clear();
    }
    loop.steps = [] { return 1; };
    loop.programsReady = nullptr;
    loop.holdUntilProgramsReady = false;
    loop.inHeldFrame = false;
    loop.quitRequested = false;
    loop.frozen = false;
    loop.frameCount = 0;
    loop.paused.Clear();
    loop.focused.Clear();
    loop.quitting.Clear();
}

// Relaxed order is enough for a watcher that only wants to see the number move; it promises
// nothing about other data written by the loop.
long long Engine::FrameCount() {
    return State().frameCount.load(std::memory_order_relaxed);
}

void Engine::SetFrozen(bool frozen) {
    State().frozen = frozen;
}
bool Engine::Frozen() {
    return State().frozen;
}

}  // namespace jv
