#include "devtools/InGameConsoleViewManager.h"

#include <atomic>
#include <exception>

#include "devtools/InGameConsole.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace devtools {
namespace {

struct LoopedRoutine {
    InGameConsoleViewManager::Condition condition;
    InGameConsoleViewManager::RoutineFactory factory;
    InGameConsoleViewManager::Routine running;
};

struct HostState {
    std::mutex routinesMutex;
    std::deque<InGameConsoleViewManager::RoutineFactory> mainThreadRoutines;
    std::mutex loopedMutex;
    std::deque<LoopedRoutine> mainThreadLoopedRoutines;

    // Main thread only.
    std::vector<InGameConsoleViewManager::Routine> running;
    std::vector<LoopedRoutine> looped;
    jv::Ref<InGameConsoleView> instance;
    std::atomic<bool> hostMade{false};
    bool viewsBuilt = false;
};

HostState& State() {
    static HostState state;
    return state;
}

// Runs one step; false when the routine has ended, also by an exception, which is logged.
bool Step(InGameConsoleViewManager::Routine& routine) {
    try {
        return routine();
    } catch (const std::exception& error) {
        jv::Log::Exception("In-game console routine failed: {}", error.what());
    }
    return false;
}

void TakeQueuedRoutines(HostState& state) {
    std::deque<InGameConsoleViewManager::RoutineFactory> factories;
    {
        std::lock_guard lock(state.routinesMutex);
        factories.swap(state.mainThreadRoutines);
    }
    for (auto& factory : factories) {
        state.running.push_back(factory());
    }
    std::lock_guard lock(state.loopedMutex);
    while (!state.mainThreadLoopedRoutines.empty()) {
        state.looped.push_back(std::move(state.mainThreadLoopedRoutines.front()));
        state.mainThreadLoopedRoutines.pop_front();
    }
}

void StepLooped(LoopedRoutine& looped) {
    if (!looped.running && looped.condition()) {
        looped.running = looped.factory();
    }
    if (looped.running && !Step(looped.running)) {
        looped.running = nullptr;
    }
}

}  // namespace

void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
    EnsureHost();
    auto& state = State();
    std::lock_guard lock(state.routinesMutex);
    state.mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory) {
    EnsureHost();
    auto& state = State();
    std::lock_guard lock(state.loopedMutex);
    state.mainThreadLoopedRoutines.push_back({std::move(condition), std::move(factory), nullptr});
}

void InGameConsoleViewManager::Initialize() {
    InGameConsole::RunOnMainThread([] { Init(); });
}

void InGameConsoleViewManager::Init() {
    auto& state = State();
    if (state.viewsBuilt) {
        return;
    }
    state.viewsBuilt = true;
}

bool InGameConsoleViewManager::ViewsBuilt() {
    return State().viewsBuilt;
}

void InGameConsoleViewManager::PumpRoutines() {
    auto& state = State();
    TakeQueuedRoutines(state);
    std::erase_if(state.running, [](Routine& routine) { return !Step(routine); });
    for (auto& looped : state.looped) {
        StepLooped(looped);
    }
}

InGameConsoleView* InGameConsoleViewManager::Host() {
    return State().instance.Get();
}

void InGameConsoleViewManager::Reset() {
    auto& state = State();
    {
        std::lock_guard lock(state.routinesMutex);
        state.mainThreadRoutines.clear();
    }
    {
        std::lock_guard lock(state.loopedMutex);
        state.mainThreadLoopedRoutines.clear();
    }
    state.running.clear();
    state.looped.clear();
    if (InGameConsoleView* host = state.instance.Get()) {
        host->GetObject().Destroy();
    }
    state.instance.Reset();
    state.hostMade = false;
    state.viewsBuilt = false;
}

// The first routine is queued by the console's start-up on the main thread, so the host is made there.
void InGameConsoleViewManager::EnsureHost() {
    auto& state = State();
    if (state.hostMade || !jv::Scene::HasCurrent()) {
        return;
    }
    state.hostMade = true;
    jv::Object& host = jv::Scene::Current().CreateObject("~InGameConsole");
    state.instance = &host.Add<InGameConsoleView>();
}

}  // namespace devtools
