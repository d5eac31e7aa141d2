#include "devtools/InGameConsoleViewManager.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "devtools/InGameConsole.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace devtools {
namespace {

struct LoopedRoutine {
    InGameConsoleViewManager::Condition condition;
    InGameConsoleViewManager::RoutineFactory factory;
};

// A queue that worker threads fill and the main thread empties; the lock is held only to test and take.
template <class T>
class SharedQueue {
public:
    void Push(T item) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }
    bool Empty() const {
        std::lock_guard lock(_mutex);
        return _items.empty();
    }
    std::optional<T> Take() {
        std::lock_guard lock(_mutex);
        if (_items.empty()) {
            return std::nullopt;
        }
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _items.clear();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

struct HostState {
    SharedQueue<InGameConsoleViewManager::RoutineFactory> mainThreadRoutines;
    SharedQueue<LoopedRoutine> mainThreadLoopedRoutines;
    jv::Ref<InGameConsoleView> instance;  // main thread only
    std::atomic<bool> hostMade{false};
    bool viewsBuilt = false;
};

HostState& State() {
    static HostState state;
    return state;
}

jv::Routine RunLooped(LoopedRoutine looped) {
    for (;;) {
        co_await jv::WaitUntil(looped.condition);
        co_await looped.factory();
    }
}

jv::Routine RoutinePump(InGameConsoleView& host) {
    auto& queue = State().mainThreadRoutines;
    for (;;) {
        co_await jv::WaitWhile([&queue] { return queue.Empty(); });
        if (auto factory = queue.Take()) {
            jv::StartRoutine(host, (*factory)());
        }
    }
}

jv::Routine LoopedRoutinePump(InGameConsoleView& host) {
    auto& queue = State().mainThreadLoopedRoutines;
    for (;;) {
        co_await jv::WaitWhile([&queue] { return queue.Empty(); });
        if (auto looped = queue.Take()) {
            jv::StartRoutine(host, RunLooped(std::move(*looped)));
        }
    }
}

}  // namespace

void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
    EnsureHost();
    State().mainThreadRoutines.Push(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory) {
    EnsureHost();
    State().mainThreadLoopedRoutines.Push({std::move(condition), std::move(factory)});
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

InGameConsoleView* InGameConsoleViewManager::Host() {
    return State().instance.Get();
}

void InGameConsoleViewManager::Reset() {
    auto& state = State();
    state.mainThreadRoutines.Clear();
    state.mainThreadLoopedRoutines.Clear();
    if (InGameConsoleView* host = state.instance.Get()) {
        jv::StopRoutines(*host);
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
    jv::Object& object = jv::Scene::Current().CreateObject("~InGameConsole");
    InGameConsoleView& host = object.Add<InGameConsoleView>();
    state.instance = &host;
    jv::StartRoutine(host, RoutinePump(host));
    jv::StartRoutine(host, LoopedRoutinePump(host));
}

}  // namespace devtools
