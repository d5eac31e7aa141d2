/*
 * Turns the outcome of a remote fetch into SDK settings and reports. Initialize registers two bus
 * listeners: one passes the start of a fetch on under the SDK's own event name, the other handles
 * its end. That handler writes the interstitial gaps into SDKConfig, reports the applied
 * configuration, and then sends the completion pair, so listeners of the pair read settings that
 * are already updated.
 */
#include <exception>

#include "engine/base/Log.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/data/UserData.h"
#include "sdk/remoteconfig/QuenzarFirebase.h"

namespace com::quenzar::sdk {
namespace {

using Key = SDKConfigKeys;

void ApplyGaps() {
    const auto gap = QuenzarSDK::RC_GetInt("InterstitialShowGap",
                                           SDKConfig::GetConfigSafe<std::int32_t>(Key::INT_INTERSTITIAL_SHOW_GAP, 0));
    SDKConfig::SetConfig(Key::INT_INTERSTITIAL_SHOW_GAP, gap);
    // The default here is the gap just applied, so a remote gap of 30 with no after-rewarded value
    // stored or fetched gives 30 for both.
    const auto afterRewardedDefault =
        SDKConfig::GetConfigSafe<std::int32_t>(Key::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap);
    SDKConfig::SetConfig(Key::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
                         QuenzarSDK::RC_GetInt("AftRewIntShowGap", afterRewardedDefault));
}

void ReportConfiguration() {
    const std::string configId = QuenzarSDK::RC_GetString("ConfigID", "Failed");
    QuenzarSDK::UpdateUserProperty("TL_ConfigApplied", configId);
    // The cached ID is read before TL_ConfigInCache is updated below, so the event can carry the
    // earlier ID beside the new one.
    QuenzarSDK::SendAnalyticEvent("ConfigTag", MakeDictionary({
                                                   {"InCacheConfig", UserData::Load("TL_ConfigInCache", "FirstTime")},
                                                   {"AppliedConfig", configId},
                                                   {"CountryCode", QuenzarSDK::GetCountry()},
                                               }));
    QuenzarSDK::UpdateUserProperty("TL_ConfigInCache", configId);
    QuenzarSDK::SendAppTrackingEvent(SDKConfig::GetConfigSafe(Key::STR_ADJUST_REMOTE_CONFIG_ID, ""),
                                     MakeDictionary({{"CT", configId}, {"AV", SdkEnvironment::Current().appVersion}}));
}

void RCInitializedCallback(const Value& flag) {
    // The game waits for the completion pair: a failing report must not hold it back.
    try {
        ApplyGaps();
        ReportConfiguration();
    } catch (const std::exception& error) {
        jv::Log::Error("[QuenzarSDK] -> Applying remote configuration failed: {}", error.what());
    }
    // A payload that is not a bool goes out as false, so the first event of the pair always
    // carries a bool.
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted", flag.Is<bool>() ? flag : Value(false));
    QuenzarSDK::SendSDKEvent("RConf_FetchingCompleted");
}

void RelayFetchingStarted() {
    QuenzarSDK::SendSDKEvent("RConf_FetchingStarted");
}

}  // namespace

void QuenzarRemoteConfig::Initialize() {
    QuenzarSDK::AddListener("FBase_RemoteConfigInitializationStarted", NoArgCallback::Of(&RelayFetchingStarted));
    QuenzarSDK::AddListener("FBase_RemoteConfigInitialized", DataCallback::Of(&RCInitializedCallback));
}

}  // namespace com::quenzar::sdk
