#pragma once
// The SDK's start-up hooks, one table, by engine phase. The application registers each row with the
// engine's start-up phases (Engine::AddStartupHook) before running them, after it has set the
// SdkEnvironment, applied the settings file and registered the clients (QuenzarFirebase::SetClient,
// QuenzarConsent::SetAlert, QuenzarIronSource::SetClient, QuenzarAdjust::SetClient,
// QuenzarGAnalytics::SetClient, AnzuWrapper::SetClient, RatingSystem::SetClient), the game's analytics getters
// (InGameAnalyticsProvider::RegisterGameGetters) and the touch source (TouchTrackingUtility::SetSource). It also calls
// QuenzarRuntime's frame, focus, pause and quit moments.

#include <span>

#include "sdk/core/StartupHook.h"

namespace com::quenzar::sdk {

std::span<const StartupHook> SdkStartupHooks();

// Ends what the hooks started and returns every module of the table to its state before start-up: the
// watchdog and the user data writer stop, and the bus, the binder, the modules' values, timers and clients
// are forgotten. A later start-up in the same process then runs as the first one did. The application
// calls it when it ends; the clients' owners release them after.
void ResetSdk();

}  // namespace com::quenzar::sdk
