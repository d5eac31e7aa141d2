#pragma once
// One start-up hook of the SDK's table: the engine phase it runs in, a name for the log, and the
// function. Within a phase the order of hooks is not defined: a module that needs another reaches it
// only through the bus (DoIfOrWhenOccured, IsEventEmitted) or a binder placeholder bound a phase earlier.

#include "engine/app/Engine.h"

namespace com::quenzar::sdk {

using jv::StartupPhase;

struct StartupHook {
    StartupPhase phase;
    const char* name;
    void (*run)();
};

}  // namespace com::quenzar::sdk
