#pragma once
// The console's main-thread routine host and the entry point of its views.
//
// Any thread may queue routine factories: a plain one runs once; a looped pair (condition, factory) runs a
// fresh routine from the factory, to its end, each time the condition holds, for the rest of the run. The
// host is the component InGameConsoleView on the scene object "~InGameConsole", created in the current scene
// the first time a routine is queued (the console's start-up does that on the main thread); two endless
// routines on it take the queued work.
//
// Initialize posts Init, which builds the views, to the console's main-thread queue; the console's drain,
// itself a looped routine, runs it.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace devtools {

class InGameConsoleView;

class InGameConsoleViewManager {
public:
    using RoutineFactory = std::function<jv::Routine()>;
    using Condition = std::function<bool()>;

    enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };

    static void StartCoroutineOnMain(RoutineFactory factory);
    static void StartLoopedCoroutineOnMain(Condition condition, RoutineFactory factory);
    static void Initialize();

    // Main thread: builds the views once.
    static void Init();
    static bool ViewsBuilt();

    // The host component, or null before the first routine was queued.
    static InGameConsoleView* Host();

    // Forgets every queued routine and destroys the host (its routines end with it); for tests.
    static void Reset();

private:
    static void EnsureHost();
};

// The console's host component.
class InGameConsoleView : public jv::Component {};

}  // namespace devtools
