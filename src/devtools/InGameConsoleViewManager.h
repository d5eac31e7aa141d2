#pragma once
// The console's main-thread routine host and the entry point of its views.
//
// A routine is a step function that the host calls once a frame until it returns false; a factory makes a
// fresh one. Any thread may queue routines: plain ones run once each; a looped pair (condition, factory)
// runs a fresh routine whenever the condition holds and no routine of the pair is running, for the rest of
// the run. The host is the component InGameConsoleView on the scene object "~InGameConsole", created in the
// current scene the first time a routine is queued (the console's start-up does that on the main thread).
//
// Initialize posts Init, which builds the views, to the console's main-thread queue; the console's drain,
// itself a looped routine, runs it.

#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace devtools {

class InGameConsoleView;

class InGameConsoleViewManager {
public:
    using Routine = std::function<bool()>;
    using RoutineFactory = std::function<Routine()>;
    using Condition = std::function<bool()>;

    enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };

    static void StartCoroutineOnMain(RoutineFactory factory);
    static void StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory);
    static void Initialize();

    // Main thread: builds the views once.
    static void Init();
    static bool ViewsBuilt();

    // Main thread, once a frame (the host's frame callback).
    static void PumpRoutines();

    // The host component, or null before the first routine was queued.
    static InGameConsoleView* Host();

    // Forgets every queued and running routine and destroys the host; for tests.
    static void Reset();

private:
    static void EnsureHost();
};

// The console's host component. Its frame callback pumps the console's routines.
class InGameConsoleView : public jv::Component {
protected:
    void OnFrame() override { InGameConsoleViewManager::PumpRoutines(); }
};

}  // namespace devtools
