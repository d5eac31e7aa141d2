#pragma once
// The engine's five start-up phases, in the order they run, and one hook of the SDK's table. Within a
// phase the order of hooks is not defined: a module that needs another reaches it only through the bus
// (DoIfOrWhenOccured, IsEventEmitted) or a binder placeholder bound a phase earlier.

namespace com::quenzar::sdk {

enum class StartupPhase {
    SubsystemRegistration,
    AfterAssembliesLoaded,
    BeforeSplashScreen,
    BeforeSceneLoad,
    AfterSceneLoad,
};

struct StartupHook {
    StartupPhase phase;
    const char* name;
    void (*run)();
};

}  // namespace com::quenzar::sdk
