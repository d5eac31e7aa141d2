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

}  // namespace com::quenzar::sdk
