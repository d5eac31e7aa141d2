/*
 * Lists the functions the SDK runs at start-up, grouped by engine phase, and provides the matching
 * teardown. SdkStartupHooks exposes the table for registration, and ResetSdk takes the modules
 * down in an order that respects what they share: running workers first, then modules with timers,
 * then the bus, then modules that only hold values or clients. A module that gains static state or
 * a hook usually needs an entry in both places.
 */
#include "sdk/startup/SdkStartup.h"

#include "sdk/ads/QuenzarAnzuSDK.h"
#include "sdk/ads/QuenzarIronSource.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/analytics/QuenzarGAnalytics.h"
#include "sdk/attribution/QuenzarAdjust.h"
#include "sdk/attribution/QuenzarAppTracking.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/consent/QuenzarConsent.h"
#include "sdk/consent/RatingSystem.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/Timer.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"
#include "sdk/tracking/QuenzarTracking.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace com::quenzar::sdk {
namespace {

using Phase = StartupPhase;

constexpr StartupHook kHooks[] = {
    {Phase::EarliestRegistration, "QuenzarQualityTracking.OnSubSystemRegistration",
     &QuenzarQualityTracking::OnSubSystemRegistration},
    {Phase::AfterCodeLoaded, "QuenzarSDK.Init", &QuenzarSDK::Init},
    {Phase::AfterCodeLoaded, "Timer.TrackBackground", &Timer::TrackBackground},
    {Phase::AfterCodeLoaded, "UserData.Init", &UserData::Init},
    {Phase::AfterCodeLoaded, "QuenzarIronSource.EarlyBinder", &QuenzarIronSource::EarlyBinder},
    {Phase::AfterCodeLoaded, "QuenzarAnalytics.InitOnAssemblyLoad", &QuenzarAnalytics::InitOnAssemblyLoad},
    {Phase::AfterCodeLoaded, "InGameAnalyticsProvider.Initialize", &InGameAnalyticsProvider::Initialize},
    {Phase::AfterCodeLoaded, "QuenzarAppTracking.InitializeFacebookILRD", &QuenzarAppTracking::InitializeFacebookILRD},
    {Phase::AfterCodeLoaded, "QuenzarAppTracking.InitGAnalyticsTracking", &QuenzarAppTracking::InitGAnalyticsTracking},
    {Phase::AfterCodeLoaded, "QuenzarLevelTracking.InitializeOnStart", &QuenzarLevelTracking::InitializeOnStart},
    {Phase::AfterCodeLoaded, "QuenzarQualityTracking.OnAfterAssembliesLoaded",
     &QuenzarQualityTracking::OnAfterAssembliesLoaded},
    {Phase::AfterCodeLoaded, "QuenzarSessionTracking.RegisterSessionHandling",
     &QuenzarSessionTracking::RegisterSessionHandling},
    {Phase::AfterCodeLoaded, "QuenzarRemoteConfig.Initialize", &QuenzarRemoteConfig::Initialize},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindAnalyticsEarly", &QuenzarFirebase::BindAnalyticsEarly},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindFireStoreEarly", &QuenzarFirebase::BindFireStoreEarly},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindRemoteConfigEarly", &QuenzarFirebase::BindRemoteConfigEarly},
    {Phase::AfterCodeLoaded, "QuenzarConsent.Initialize", &QuenzarConsent::Initialize},
    {Phase::AfterCodeLoaded, "QuenzarLocation.EarlyBind", &QuenzarLocation::EarlyBind},
    {Phase::BeforeSplashScreen, "QuenzarQualityTracking.OnBeforeSplashScreen",
     &QuenzarQualityTracking::OnBeforeSplashScreen},
    {Phase::BeforeSceneLoad, "QuenzarRuntime.Initialize", &QuenzarRuntime::Initialize},
    {Phase::BeforeSceneLoad, "QuenzarCoroutineRunner.Init", &QuenzarCoroutineRunner::Init},
    {Phase::BeforeSceneLoad, "QuenzarIronSource.Init", &QuenzarIronSource::Init},
    {Phase::BeforeSceneLoad, "QuenzarIronSource.AfterSceneLoad", &QuenzarIronSource::AfterSceneLoad},
    {Phase::BeforeSceneLoad, "QuenzarAnalytics.Init", &QuenzarAnalytics::Init},
    {Phase::BeforeSceneLoad, "QuenzarGAnalytics.Initialize", &QuenzarGAnalytics::Initialize},
    {Phase::BeforeSceneLoad, "QuenzarAppTracking.Init", &QuenzarAppTracking::Init},
    {Phase::BeforeSceneLoad, "QuenzarBackgroundTracking.Initialize", &QuenzarBackgroundTracking::Initialize},
    {Phase::BeforeSceneLoad, "QuenzarQualityTracking.OnBeforeSceneLoad", &QuenzarQualityTracking::OnBeforeSceneLoad},
    {Phase::BeforeSceneLoad, "QuenzarFacebook.InitializeApp", &QuenzarFacebook::InitializeApp},
    {Phase::BeforeSceneLoad, "QuenzarFirebase.InitializeApp", &QuenzarFirebase::InitializeApp},
    {Phase::BeforeSceneLoad, "RatingSystem.RatingSystemInit", &RatingSystem::RatingSystemInit},
    {Phase::BeforeSceneLoad, "ANRDetector.Init", &ANRDetector::Init},
    {Phase::BeforeSceneLoad, "QuenzarRoasGoalTracking.Initialize", &QuenzarRoasGoalTracking::Initialize},
    {Phase::BeforeSceneLoad, "QuenzarAdjust.Initialize", &QuenzarAdjust::Initialize},
    {Phase::AfterSceneLoad, "QuenzarQualityTracking.OnAfterSceneLoad", &QuenzarQualityTracking::OnAfterSceneLoad},
    {Phase::AfterSceneLoad, "QuenzarAnzuSDK.Binder", &QuenzarAnzuSDK::Binder},
    {Phase::AfterSceneLoad, "TouchTrackingUtility.Initialize", &TouchTrackingUtility::Initialize},
};

}  // namespace

std::span<const StartupHook> SdkStartupHooks() {
    // The span views a constant table with static storage, so callers may keep it for the life of
    // the process.
    return kHooks;
}

void ResetSdk() {
    // The watchdog and the user data writer stop first, so that neither is at work while the state
    // below is being cleared.
    ANRDetector::Shutdown();
    UserData::ShutdownForTests();
    // Modules that hold timers go before the bus their timers are subscribed on.
    QuenzarIronSource::ResetForTests();
    QuenzarAppTracking::ResetForTests();
    // Replacing the level state destroys the frame-rate tracker together with its timer, which is
    // why this has to come before the bus is reset.
    QuenzarLevelTracking::ResetForTests();
    // From here on the bus has forgotten its listeners, so the modules below must not count on an
    // event to clean up after themselves.
    QuenzarSDK::ResetForTests();
    AnzuWrapper::ResetForTests();
    RatingSystem::ResetForTests();
    QuenzarFirebase::ResetForTests();
    QuenzarAdjust::ResetForTests();
    QuenzarRoasGoalTracking::ResetForTests();
    QuenzarGAnalytics::ResetForTests();
    // Clears the paused flag. If it stayed set after a reset in the background, the next pause
    // would be taken for a repeat and dropped.
    QuenzarBackgroundTracking::ResetForTests();
    QuenzarConsent::ResetForTests();
    QuenzarLocation::ResetForTests();
    InGameAnalyticsProvider::ResetForTests();
    TouchTrackingUtility::ResetForTests();
    // The launch and fetch stamps of QuenzarQualityTracking and the level index with its goal
    // listener are kept in GlobalData, so they go with it.
    GlobalData::ResetForTests();
    UserSessionData::ResetForTests();
    // The gaps written by the remote configuration are stored here, next to the values from the
    // settings file.
    SDKConfig::ResetForTests();
}

}  // namespace com::quenzar::sdk
