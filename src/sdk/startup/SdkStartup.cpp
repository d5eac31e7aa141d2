#include "sdk/startup/SdkStartup.h"

#include "sdk/consent/QuenzarConsent.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarRuntime.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/Timer.h"
#include "sdk/data/UserData.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"

namespace com::quenzar::sdk {
namespace {

using Phase = StartupPhase;

constexpr StartupHook kHooks[] = {
    {Phase::AfterCodeLoaded, "QuenzarSDK.Init", &QuenzarSDK::Init},
    {Phase::AfterCodeLoaded, "Timer.TrackBackground", &Timer::TrackBackground},
    {Phase::AfterCodeLoaded, "UserData.Init", &UserData::Init},
    {Phase::AfterCodeLoaded, "QuenzarRemoteConfig.Initialize", &QuenzarRemoteConfig::Initialize},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindAnalyticsEarly", &QuenzarFirebase::BindAnalyticsEarly},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindFireStoreEarly", &QuenzarFirebase::BindFireStoreEarly},
    {Phase::AfterCodeLoaded, "QuenzarFirebase.BindRemoteConfigEarly", &QuenzarFirebase::BindRemoteConfigEarly},
    {Phase::AfterCodeLoaded, "QuenzarConsent.Initialize", &QuenzarConsent::Initialize},
    {Phase::AfterCodeLoaded, "QuenzarLocation.EarlyBind", &QuenzarLocation::EarlyBind},
    {Phase::BeforeSceneLoad, "QuenzarRuntime.Initialize", &QuenzarRuntime::Initialize},
    {Phase::BeforeSceneLoad, "QuenzarCoroutineRunner.Init", &QuenzarCoroutineRunner::Init},
    {Phase::BeforeSceneLoad, "QuenzarFacebook.InitializeApp", &QuenzarFacebook::InitializeApp},
    {Phase::BeforeSceneLoad, "QuenzarFirebase.InitializeApp", &QuenzarFirebase::InitializeApp},
};

}  // namespace

std::span<const StartupHook> SdkStartupHooks() {
    return kHooks;
}

}  // namespace com::quenzar::sdk
