/*
 * Runs banner, interstitial and rewarded ads through one mediation client. EarlyBinder binds
 * placeholder queries that log an error, Init arranges for CreateInstance to run on the tracking
 * answer, and the client's start callback binds the real queries under the same names. Full-screen
 * show requests pass through a pipeline of conditions, after which the client's callbacks send bus
 * events, request the next ad and schedule retries. Switches and banner state live in SharedState
 * and exist from the beginning; the timers live in Instance and are made only when the client has
 * started.
 */
#include "sdk/ads/QuenzarIronSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "sdk/ads/BannerBackgroundBox.h"
#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/core/Pipeline.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/SdkTime.h"
#include "sdk/core/Timer.h"
#include "sdk/data/UserData.h"
#include "sdk/utilities/Utilities.h"

namespace com::quenzar::sdk {
namespace {

using Binder = QuenzarSDK::FunctionBinder;
namespace Keys = SDKConstants::UserDataKeys;

constexpr const char* kLastLoadedAdInfoKey = "IronSrcWorkAround_LastLoadedAdInfo";
constexpr const char* kBefore = "Called Before SDK Initialization : ";

// ----- Shared state (exists before the client starts) -----

struct SharedState {
    std::shared_ptr<MediationClient> client;
    // Unscaled time in seconds, taken in EarlyBinder; OnSdkInitialized measures the start-up time
    // from it.
    double stopwatchStart = 0;
    // Both heights stay at -1 until BannerBackgroundFor has run once with a visible banner, so the
    // height query answers -1 before that.
    float bannerHeight = -1;
    float bannerNoScaledHeight = -1;
    // Measured in Init; 0 means it is not known yet, and BannerBackgroundFor then uses the height
    // it is given.
    float screenResolutionHeight = 0;
    bool bannerShown = false;
    // Tells which of the two gaps counts as the current one: it changes when a full-screen ad
    // closes, and the gap setters read it.
    bool isLastAdRewarded = false;
    bool isInterstitialEnabled = true;
    bool isBannerEnabled = true;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

// ----- The started module -----

struct Instance {
    // Describes the interstitial to be shown next. It is kept in memory only, whereas the rewarded
    // one below is also saved and restored on the next run.
    std::optional<MediationAdInfo> lastLoadedIntAdInfo;
    std::optional<MediationAdInfo> lastLoadedRewAdInfo;
    // The timers are null until OnSdkInitialized makes them, so code that dereferences them must
    // not run before that.
    std::unique_ptr<Timer> interstitialShowGapTimer;
    std::unique_ptr<Timer> rewardedSpamPreventTimer;
    std::unique_ptr<Timer> interstitialRetryRequestTimer;
    std::unique_ptr<Timer> rewardedRetryRequestTimer;
    std::unique_ptr<Timer> bannerRetryRequestTimer;
    bool rewardedResult = false;
    std::string rewardedImpressionSource;
    std::string requestedRewardedSource;  // the latest request's placement; the show's once it starts
    std::string interstitialImpressionSource;
    std::int32_t intShowGap = 0;
    std::int32_t intShowGapAfterRewarded = 0;
    // Each index names the entry of requestGaps that the next failed load of its format will wait
    // for.
    int intRequestRetryIndex = 0;
    int rewRequestRetryIndex = 0;
    int bannerRequestRetryIndex = 0;
    IntArray requestGaps;
    std::shared_ptr<Pipeline> interstitialPipeline = Pipeline::Create();
    std::shared_ptr<Pipeline> noTouchInterstitialPipeline = Pipeline::Create();
    std::shared_ptr<Pipeline> rewardedPipeline = Pipeline::Create();
    bool started = false;
};

std::unique_ptr<Instance>& InstanceSlot() {
    static std::unique_ptr<Instance> instance;
    return instance;
}

// Requires that CreateInstance has filled the slot; it dereferences without a check, so code that
// may run earlier asks Started first.
Instance& Self() {
    return *InstanceSlot();
}

// Requires a registered client. CreateInstance refuses to go on without one, which covers the code
// that runs after it.
MediationClient& Client() {
    return *Shared().client;
}

void Analytics(const char* name) {
    QuenzarSDK::SendAnalyticEvent(name);
}

AdInfoPtr InfoOf(QuenzarAdType type, const MediationAdInfo& info) {
    AdInfoPtr record = QuenzarAdInfo::New(type);
    QuenzarIronSourceAdapter::Set(*record, info);
    return record;
}

// Ad info and placement fill separate fields of the same record, so the second call takes nothing
// away from the first.
AdInfoPtr InfoOf(QuenzarAdType type, const MediationPlacement& placement, const MediationAdInfo& info) {
    AdInfoPtr record = InfoOf(type, info);
    QuenzarIronSourceAdapter::Set(*record, placement);
    return record;
}

// ----- Ad info kept in user data -----

nlohmann::json InfoJson(const MediationAdInfo& info) {
    // These keys are read back by InfoFromJson on a later run, so a renamed key must be changed in
    // both places, and texts saved under the old name would then read as empty.
    nlohmann::json json = {{"auctionId", info.auctionId},       {"adUnit", info.adUnit},
                           {"country", info.country},           {"ab", info.ab},
                           {"segmentName", info.segmentName},   {"adNetwork", info.adNetwork},
                           {"instanceName", info.instanceName}, {"instanceId", info.instanceId},
                           {"precision", info.precision},       {"encryptedCPM", info.encryptedCpm}};
    // An absent amount is stored as JSON null, which OptionalNumber turns back into an absent one,
    // so the round trip keeps "no revenue" apart from a revenue of 0.
    json["revenue"] = info.revenue ? nlohmann::json(*info.revenue) : nlohmann::json(nullptr);
    json["lifetimeRevenue"] = info.lifetimeRevenue ? nlohmann::json(*info.lifetimeRevenue) : nlohmann::json(nullptr);
    return json;
}

std::optional<double> OptionalNumber(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_number() ? std::optional<double>(found->get<double>()) : std::nullopt;
}

std::optional<MediationAdInfo> InfoFromJson(const std::string& text) {
    // Parsing with exceptions switched off gives a discarded value for malformed text. That is not
    // an object either, so the check below covers both broken text and JSON of another shape.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    MediationAdInfo info;
    // A key that is missing from the stored object reads as an empty string.
    info.auctionId = json.value("auctionId", "");
    info.adUnit = json.value("adUnit", "");
    info.country = json.value("country", "");
    info.ab = json.value("ab", "");
    info.segmentName = json.value("segmentName", "");
    info.adNetwork = json.value("adNetwork", "");
    info.instanceName = json.value("instanceName", "");
    info.instanceId = json.value("instanceId", "");
    info.precision = json.value("precision", "");
    info.encryptedCpm = json.value("encryptedCPM", "");
    info.revenue = OptionalNumber(json, "revenue");
    info.lifetimeRevenue = OptionalNumber(json, "lifetimeRevenue");
    return info;
}

// ----- Loads and retries -----

void LoadInterstitial() {
    // The switch is tested here so that the retry timer, a closed ad and a failed show can all
    // call this without asking first. While interstitials are off, no request event is sent
    // either.
    if (!Shared().isInterstitialEnabled) {
        return;
    }
    // The request is announced before the client is asked, so listeners hear of it before any
    // answer to it.
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdLoadRequested", QuenzarAdInfo::New(QuenzarAdType::INTERSTITIAL));
    Client().LoadInterstitial();
    Analytics("AD_INT_LOAD_REQUESTED");
}

void LoadRewarded() {
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdLoadRequested", QuenzarAdInfo::New(QuenzarAdType::REWARDED));
    Client().LoadRewardedVideo();
    Analytics("AD_REW_LOAD_REQUESTED");
}

void LoadBanner() {
    // A retry that comes due after banners were switched off ends here without a request.
    if (!Shared().isBannerEnabled) {
        return;
    }
    BannerSize size = Client().StandardBannerSize();
    size.adaptive = true;
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdLoadRequested", QuenzarAdInfo::New(QuenzarAdType::BANNER));
    Client().LoadBanner(size, BannerPosition::Bottom);
    Analytics("AD_BANNER_LOAD_REQUESTED");
}

// Waits for the gap at index and then moves one entry on, staying at the last. With gaps {5, 10,
// 30}, failures in a row wait 5, 10, 30, 30 and so on. The index starts at 0 and is never moved
// past the end, so the lookup stays within the array.
void ScheduleRetry(Timer& timer, int& index) {
    const IntArray& gaps = Self().requestGaps;
    // No configured gaps means no retries. Without this return the lookup would read past an empty
    // array and the index would become -1.
    if (gaps.empty()) {
        return;
    }
    timer.SetDuration(static_cast<float>(gaps[static_cast<std::size_t>(index)])).Restart();
    index = std::min(index + 1, static_cast<int>(gaps.size()) - 1);
}

// ----- Errors -----

QuenzarAdErrorType GetQuenzarAdErrorType(int code) {
    // The client has two codes for an unfilled request, and both are put in one category;
    // CheckForNoFillError has to accept the same pair.
    if (code == kMediationNoFill || code == kMediationNoFillAlt) {
        return QuenzarAdErrorType::NoFill;
    }
    return code == kMediationNoConnection ? QuenzarAdErrorType::NoConnection : QuenzarAdErrorType::Custom;
}

AdErrorPtr ErrorOf(QuenzarAdType type, const MediationError& error) {
    auto record = std::make_shared<QuenzarAdError>(type, GetQuenzarAdErrorType(error.code));
    QuenzarIronSourceAdapter::Set(*record, error);
    return record;
}

// The event's data is a pair of the analytics name and its parameters. Entries of extra are set
// last, after the standard ones; the failed shows use this to add the ad network.
void SendErrorEvent(const char* name, const MediationError& error, const Dictionary& extra = {}) {
    auto parameters =
        MakeDictionary({{"code", error.code}, {"description", error.description}, {"error_code", error.code}});
    for (const auto& [key, value] : extra) {
        parameters->Set(key, value);
    }
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdErrorEvent", std::make_pair(std::string(name), parameters));
}

// Sent in addition to the error event, so an unfilled interstitial load gives both
// AD_INT_REQ_ERROR and AD_INT_NO_FILL.
void CheckForNoFillError(const MediationError& error, const char* noFillEvent) {
    if (error.code == kMediationNoFill || error.code == kMediationNoFillAlt) {
        Analytics(noFillEvent);
    }
}

// ----- Shows -----

void ShowInterstitialNow() {
    Instance& self = Self();
    AdInfoPtr info = QuenzarAdInfo::New(QuenzarAdType::INTERSTITIAL);
    // The start is reported before the client is asked to show, so the details come from the last
    // load. If none is known, the record goes out with its default texts.
    if (self.lastLoadedIntAdInfo) {
        QuenzarIronSourceAdapter::Set(*info, *self.lastLoadedIntAdInfo);
    }
    info->ImpressionSource = self.interstitialImpressionSource;
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntStart", info);
    QuenzarSDK::SendSDKEvent("MediationInt_OnJustBeforeAdStartEvent");
    Client().ShowInterstitial(self.interstitialImpressionSource);
}

// Tells a refusal despite a ready ad from one caused by a missing ad. In the ordinary pipeline a
// ready ad means the gap was still running; the gapless pipeline tests readiness alone, so its
// refusals normally send nothing here.
void RefusedInterstitial() {
    if (Client().IsInterstitialReady()) {
        QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntGOpp");
    }
}

void RequestInterstitial(const Value& source, Pipeline& pipeline) {
    // Has to be stored before the pipeline is evaluated, because ShowInterstitialNow takes the
    // placement from this field and not from an argument.
    Self().interstitialImpressionSource = ToText(source);
    if (!Shared().isInterstitialEnabled) {
        return;
    }
    // Counts the opportunity before the conditions are tested, so refused requests are included,
    // but not those made while interstitials are switched off.
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntOpp");
    pipeline.Evaluate();
}

void ShowInterstitial(const Value& source) {
    RequestInterstitial(source, *Self().interstitialPipeline);
}

void ShowGaplessInterstitial(const Value& source) {
    RequestInterstitial(source, *Self().noTouchInterstitialPipeline);
}

void ShowRewardedNow() {
    Instance& self = Self();
    // Each show begins as not rewarded. Without this, a reward earned in the previous show would
    // be reported again when this one closes.
    self.rewardedResult = false;
    AdInfoPtr info = QuenzarAdInfo::New(QuenzarAdType::REWARDED);
    if (self.lastLoadedRewAdInfo) {
        QuenzarIronSourceAdapter::Set(*info, *self.lastLoadedRewAdInfo);
    } else {
        // With no load known in this run or saved by an earlier one, the record gets a real 0
        // instead of an absent revenue, and a network name that marks the case.
        info->Country = QuenzarSDK::GetCountry();
        info->Revenue = 0.0;
        info->AdNetwork = "NullAdInfo";
    }
    self.rewardedImpressionSource = self.requestedRewardedSource;
    info->ImpressionSource = self.rewardedImpressionSource;
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewStart", info);
    QuenzarSDK::SendSDKEvent("MediationRV_OnJustBeforeAdStartEvent");
    Client().ShowRewardedVideo(self.rewardedImpressionSource);
    // Starts the repeat guard, during which further rewarded requests fail the pipeline's first
    // condition.
    self.rewardedSpamPreventTimer->Restart();
}

// A refused request leaves the placement of the show on screen alone, so that its result names it.
void ShowRewarded(const Value& watchingFor) {
    Self().requestedRewardedSource = ToText(watchingFor);
    // Sent for refused requests too, since the conditions are tested only in the next step.
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdRewOPP");
    Self().rewardedPipeline->Evaluate();
}

// Used by both the pipeline and the readiness query, so the answer given to the game agrees with
// what a request would do.
bool RewardedGuardFinished() {
    return Self().rewardedSpamPreventTimer->IsDone();
}

// ----- Banner and switches -----

void ShowBanner() {
    // The flag records what was last asked of the client, not whether a banner has loaded. It
    // makes repeated calls harmless and also decides whether the background box is drawn.
    if (!Shared().bannerShown) {
        Client().DisplayBanner();
        Shared().bannerShown = true;
    }
}

void HideBanner() {
    if (Shared().bannerShown) {
        Client().HideBanner();
        Shared().bannerShown = false;
    }
}

// Banners are shown without a request unless the configuration says otherwise.
bool ShowBannerAutomatically() {
    return SDKConfig::GetConfigSafe<bool>(SDKConfigKeys::BOOL_SHOW_BANNER_AUTOMATICALLY, true);
}

// Before the client has started, only the flags change; a load waits for the start.
void EnableInterstitial() {
    // A second call while already enabled must not request another load.
    if (Shared().isInterstitialEnabled) {
        return;
    }
    Shared().isInterstitialEnabled = true;
    if (QuenzarIronSource::Started()) {
        LoadInterstitial();
    }
}

void DisableInterstitial() {
    // Nothing is cancelled at the client. RequestInterstitial turns new requests away, and a
    // pending retry stops at the check in LoadInterstitial.
    Shared().isInterstitialEnabled = false;
}

void EnableBanner() {
    if (Shared().isBannerEnabled) {
        return;
    }
    Shared().isBannerEnabled = true;
    if (QuenzarIronSource::Started()) {
        LoadBanner();
        if (ShowBannerAutomatically()) {
            ShowBanner();
        }
    }
}

void DisableBanner() {
    if (!Shared().isBannerEnabled) {
        return;
    }
    Shared().isBannerEnabled = false;
    if (QuenzarIronSource::Started()) {
        // Hiding first also clears bannerShown; if it stayed set, ShowBanner would do nothing
        // after banners are enabled again.
        HideBanner();
        Client().DestroyBanner();
    }
}

void SetInterstitialGapDuration(const Value& seconds) {
    Self().intShowGap = static_cast<std::int32_t>(ToInt64(seconds));
    // The timer is altered only if the ordinary gap is the current one. If a rewarded ad closed
    // last, the new value is just stored and is used when the next interstitial closes.
    if (!Shared().isLastAdRewarded) {
        Self().interstitialShowGapTimer->AlterDuration(static_cast<float>(Self().intShowGap));
    }
}

void SetInterstitialGapDurationAfterRewarded(const Value& seconds) {
    Self().intShowGapAfterRewarded = static_cast<std::int32_t>(ToInt64(seconds));
    // The reverse of the setter above: the timer changes now only if the last closed ad was a
    // rewarded one.
    if (Shared().isLastAdRewarded) {
        Self().interstitialShowGapTimer->AlterDuration(static_cast<float>(Self().intShowGapAfterRewarded));
    }
}

// ----- Gap -----

void RestartGap(std::int32_t seconds) {
    // The length is set on each restart because the same timer serves both the ordinary gap and
    // the one after a rewarded ad.
    Self().interstitialShowGapTimer->SetDuration(static_cast<float>(seconds)).Restart();
}

void ResetGapTimerOnCallback(const Value&) {
    RestartGap(Self().intShowGap);
}

void ResetGapTimerAfterRewarded(const Value&) {
    RestartGap(Self().intShowGapAfterRewarded);
}

// Replaces the configured gaps with the fetched ones. It needs interstitialShowGapTimer, so
// OnSdkInitialized calls or registers it only after making that timer.
void OnRCFetchCompleted() {
    Instance& self = Self();
    self.intShowGap = QuenzarSDK::RC_GetInt(
        "InterstitialShowGap", SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 0));
    self.interstitialShowGapTimer->SetDuration(static_cast<float>(self.intShowGap));
    // The fallbacks form a chain: fetched value, then configured value, then the ordinary gap just
    // read. If only "InterstitialShowGap" is given, as 40, both gaps become 40.
    self.intShowGapAfterRewarded = QuenzarSDK::RC_GetInt(
        "AftRewIntShowGap", SDKConfig::GetConfigSafe<std::int32_t>(
                                SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, self.intShowGap));
    // A gap that had already run out begins again with the fetched length.
    if (self.interstitialShowGapTimer->IsDone()) {
        self.interstitialShowGapTimer->Restart();
    }
}

// ----- Client callbacks -----

void OnInterstitialReady(const MediationAdInfo& info) {
    // Kept for ShowInterstitialNow, which has to describe the ad before the client reports on the
    // show.
    Self().lastLoadedIntAdInfo = info;
    // A successful load ends the run of failures, so the next failure waits for the first gap
    // again.
    Self().intRequestRetryIndex = 0;
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdLoadedEvent", InfoOf(QuenzarAdType::INTERSTITIAL, info));
    Analytics("AD_INT_LOADED");
}

void OnInterstitialLoadFailed(const MediationError& error) {
    ScheduleRetry(*Self().interstitialRetryRequestTimer, Self().intRequestRetryIndex);
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdLoadFailedEvent", ErrorOf(QuenzarAdType::INTERSTITIAL, error));
    SendErrorEvent("AD_INT_REQ_ERROR", error);
    CheckForNoFillError(error, "AD_INT_NO_FILL");
}

void OnInterstitialOpened(const MediationAdInfo& info) {
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdDisplayedEvent", InfoOf(QuenzarAdType::INTERSTITIAL, info));
    Analytics("AD_INT_DISPLAYED");
}

void OnInterstitialShowFailed(const MediationError& error, const MediationAdInfo& info) {
    LoadInterstitial();
    AdErrorPtr record = ErrorOf(QuenzarAdType::INTERSTITIAL, error);
    // ErrorOf made the record's ad info with only a type; this adds the details of the ad that
    // failed, and the type stays.
    QuenzarIronSourceAdapter::Set(*record->AdInfo, info);
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdDisplayFailedEvent", record);
    Dictionary extra;
    extra.Add("adNetwork", info.adNetwork);
    SendErrorEvent("AD_INT_SHOW_ERROR", error, extra);
    CheckForNoFillError(error, "AD_INT_NO_FILL");
}

void OnInterstitialClicked(const MediationAdInfo& info) {
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdClickedEvent", InfoOf(QuenzarAdType::INTERSTITIAL, info));
    Analytics("AD_INT_CLICKED");
}

void OnInterstitialClosed(const MediationAdInfo& info) {
    // The next ad is requested as soon as this one closes, so that it can load while the gap runs.
    // The gap itself is restarted by the listener on the hidden event sent below.
    LoadInterstitial();
    QuenzarSDK::SendSDKEvent("MediationInt_OnAdHiddenEvent", InfoOf(QuenzarAdType::INTERSTITIAL, info));
    Analytics("AD_INT_HIDDEN");
    // Marks the ordinary gap as the current one for the setters, matching the gap that
    // ResetGapTimerOnCallback starts.
    Shared().isLastAdRewarded = false;
}

void OnInterstitialShowSucceeded(const MediationAdInfo& info) {
    // A show without a known revenue sends no paid event, so listeners of that event find an
    // amount in it.
    if (info.revenue) {
        QuenzarSDK::SendSDKEvent("MediationInt_OnAdRevenuePaidEvent", InfoOf(QuenzarAdType::INTERSTITIAL, info));
        Analytics("AD_INT_REVENUE_PAID");
    }
}

void OnRewardedLoaded(const MediationAdInfo& info) {
    Self().lastLoadedRewAdInfo = info;
    Self().rewRequestRetryIndex = 0;
    // Saved so that the next run can describe a rewarded ad before its own first load;
    // CreateInstance reads it back.
    UserData::Save(kLastLoadedAdInfoKey, InfoJson(info).dump());
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdLoadedEvent", InfoOf(QuenzarAdType::REWARDED, info));
    Analytics("AD_REW_LOADED");
}

void OnRewardedLoadFailed(const MediationError& error) {
    ScheduleRetry(*Self().rewardedRetryRequestTimer, Self().rewRequestRetryIndex);
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdLoadFailedEvent", ErrorOf(QuenzarAdType::REWARDED, error));
    SendErrorEvent("AD_REW_REQ_ERROR", error);
    CheckForNoFillError(error, "AD_REW_NO_FILL");
}

void OnRewardedUnavailable() {
    // This callback brings no error to report, so it only schedules a retry, sharing the timer and
    // index with failed loads.
    ScheduleRetry(*Self().rewardedRetryRequestTimer, Self().rewRequestRetryIndex);
}

void OnRewardedOpened(const MediationAdInfo& info) {
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdDisplayedEvent", InfoOf(QuenzarAdType::REWARDED, info));
    Analytics("AD_REW_DISPLAYED");
}

void OnRewardedShowFailed(const MediationError& error, const MediationAdInfo& info) {
    LoadRewarded();
    AdErrorPtr record = ErrorOf(QuenzarAdType::REWARDED, error);
    QuenzarIronSourceAdapter::Set(*record->AdInfo, info);
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdDisplayFailedEvent", record);
    // A show that fails still delivers a result, so whoever asked for it gets an answer. It is
    // false unless the reward was granted before the failure, because ShowRewardedNow cleared it.
    QuenzarSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted",
                             std::make_pair(Self().rewardedImpressionSource, Self().rewardedResult));
    Dictionary extra;
    extra.Add("adNetwork", info.adNetwork);
    SendErrorEvent("AD_REW_SHOW_ERROR", error, extra);
}

void OnRewardedClicked(const MediationPlacement& placement, const MediationAdInfo& info) {
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdClickedEvent", InfoOf(QuenzarAdType::REWARDED, placement, info));
    Analytics("AD_REW_CLICKED");
}

void OnRewardedGranted(const MediationPlacement& placement, const MediationAdInfo& info) {
    if (info.revenue) {
        QuenzarSDK::SendSDKEvent("MediationRV_OnAdRevenuePaidEvent", InfoOf(QuenzarAdType::REWARDED, placement, info));
        Analytics("AD_REW_REVENUE_PAID");
    }
    // Only remembered here; the result is sent when the ad closes or its show fails.
    Self().rewardedResult = true;
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdReceivedRewardEvent", InfoOf(QuenzarAdType::REWARDED, placement, info));
}

void OnRewardedClosed(const MediationAdInfo& info) {
    Instance& self = Self();
    LoadRewarded();
    // Source and result are copied before the source is cleared. Clearing comes before the events,
    // so a show started by one of their listeners can set a new source without losing it here.
    const std::pair<std::string, bool> result{self.rewardedImpressionSource, self.rewardedResult};
    AdInfoPtr record = InfoOf(QuenzarAdType::REWARDED, info);
    record->ImpressionSource = result.first;
    self.rewardedImpressionSource.clear();
    QuenzarSDK::SendSDKEvent("MediationRV_OnAdHiddenEvent", record);
    QuenzarSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", result);
    Analytics("AD_REW_HIDDEN");
    // Makes the gap after a rewarded ad the current one for the setters; the next closed
    // interstitial changes it back.
    Shared().isLastAdRewarded = true;
}

void OnBannerLoaded(const MediationAdInfo& info) {
    if (info.revenue) {
        // One record is shared by the two events that follow, so a change made by a listener of
        // the first is seen by the second. The loaded event below gets its own record.
        AdInfoPtr record = InfoOf(QuenzarAdType::BANNER, info);
        QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdBannerStart", record);
        QuenzarSDK::SendSDKEvent("MediationBan_OnAdRevenuePaidEvent", record);
        Analytics("AD_BANNER_REVENUE_PAID_EVENT");
    }
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdLoadedEvent", InfoOf(QuenzarAdType::BANNER, info));
    Analytics("AD_BANNER_LOADED");
}

void OnBannerLoadFailed(const MediationError& error) {
    ScheduleRetry(*Self().bannerRetryRequestTimer, Self().bannerRequestRetryIndex);
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdLoadFailedEvent", ErrorOf(QuenzarAdType::BANNER, error));
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdLoadFailedEvent");
    SendErrorEvent("AD_BANNER_REQ_ERROR", error);
}

void OnBannerClicked(const MediationAdInfo& info) {
    QuenzarSDK::SendSDKEvent("MediationBan_OnAdClickedEvent", InfoOf(QuenzarAdType::BANNER, info));
    Analytics("AD_BANNER_CLICKED");
}

void OnImpressionDataReady(const MediationImpressionData& data) {
    QuenzarSDK::SendSDKEvent("ImpressionDataReady", QuenzarIronSourceAdapter::ConvertToQuenzarAdImpressionData(data));
}

// Declared early because Callbacks passes it to the client, while its body needs the binding and
// pipeline functions defined further down.
void OnSdkInitialized();

MediationCallbacks Callbacks() {
    MediationCallbacks callbacks;
    callbacks.started = OnSdkInitialized;
    callbacks.interstitialReady = OnInterstitialReady;
    callbacks.interstitialLoadFailed = OnInterstitialLoadFailed;
    callbacks.interstitialOpened = OnInterstitialOpened;
    callbacks.interstitialShowFailed = OnInterstitialShowFailed;
    callbacks.interstitialClicked = OnInterstitialClicked;
    callbacks.interstitialClosed = OnInterstitialClosed;
    callbacks.interstitialShowSucceeded = OnInterstitialShowSucceeded;
    // The ready and available signals share one handler, so either of them stores the ad's details
    // and resets the retry index.
    callbacks.rewardedReady = OnRewardedLoaded;
    callbacks.rewardedAvailable = OnRewardedLoaded;
    callbacks.rewardedLoadFailed = OnRewardedLoadFailed;
    callbacks.rewardedUnavailable = OnRewardedUnavailable;
    callbacks.rewardedOpened = OnRewardedOpened;
    callbacks.rewardedShowFailed = OnRewardedShowFailed;
    callbacks.rewardedClicked = OnRewardedClicked;
    callbacks.rewardedGranted = OnRewardedGranted;
    callbacks.rewardedClosed = OnRewardedClosed;
    callbacks.bannerLoaded = OnBannerLoaded;
    callbacks.bannerLoadFailed = OnBannerLoadFailed;
    callbacks.bannerClicked = OnBannerClicked;
    callbacks.impressionDataReady = OnImpressionDataReady;
    return callbacks;
}

// ----- Start -----

void BindRealQueries() {
    Binder::Bind("MediationQ_ShowInterstitialAd", ShowInterstitial);
    Binder::Bind("MediationQ_ShowGaplessInterstitialAd", ShowGaplessInterstitial);
    Binder::Bind("MediationQ_ShowRewardedAd", ShowRewarded);
    Binder::Bind("MediationQ_ShowBannerField", ShowBanner);
    Binder::Bind("MediationQ_HideBannerField", HideBanner);
    Binder::Bind("MediationQ_SetInterstitialGapTimerDuration", SetInterstitialGapDuration);
    Binder::Bind("MediationQ_SetInterstitialAfterRewardedGapDuration", SetInterstitialGapDurationAfterRewarded);
    Binder::Bind("MediationQ_GetInterstitialGapTimerDuration", []() -> Value { return Self().intShowGap; });
    Binder::Bind("MediationQ_GetInterstitialAfterRewardedGapDuration",
                 []() -> Value { return Self().intShowGapAfterRewarded; });
    Binder::Bind("MediationQ_IsInterstitialAdInGap",
                 []() -> Value { return !Self().interstitialShowGapTimer->IsDone(); });
    Binder::Bind("MediationQ_IsInterstitialAdReady", []() -> Value { return Client().IsInterstitialReady(); });
    // False while the repeat guard runs: a show asked for then would give no result.
    Binder::Bind("MediationQ_IsRewardedAdReady",
                 []() -> Value { return RewardedGuardFinished() && Client().IsRewardedVideoAvailable(); });
}

void FillPipelines() {
    Instance& self = Self();
    // An ordinary interstitial needs both a finished gap and a ready ad. The conditions fetch the
    // timer and client when they run, so they see the current state and not that of the start.
    self.interstitialPipeline->AddSuccessCondition([] { return Self().interstitialShowGapTimer->IsDone(); })
        .AddSuccessCondition([] { return Client().IsInterstitialReady(); })
        .AddFailCallback(RefusedInterstitial)
        .AddSuccessCallback(ShowInterstitialNow)
        .SetRunRepeatedly();
    // Differs from the ordinary pipeline only in leaving out the gap condition.
    self.noTouchInterstitialPipeline->AddSuccessCondition([] { return Client().IsInterstitialReady(); })
        .AddFailCallback(RefusedInterstitial)
        .AddSuccessCallback(ShowInterstitialNow)
        .SetRunRepeatedly();
    // Has no fail callback: a refused rewarded request sends nothing beyond the opportunity event
    // that ShowRewarded has already sent.
    self.rewardedPipeline->AddSuccessCondition(RewardedGuardFinished)
        .AddSuccessCondition([] { return Client().IsRewardedVideoAvailable(); })
        .AddSuccessCallback(ShowRewardedNow)
        .SetRunRepeatedly();
}

// Sets only what happens when the wait ends; ScheduleRetry supplies the length and starts it after
// a failure.
std::unique_ptr<Timer> RetryTimer(void (*load)()) {
    auto timer = std::make_unique<Timer>();
    timer->SetOnComplete(load);
    return timer;
}

void OnSdkInitialized() {
    Instance& self = Self();
    // The clock counts seconds, so 2.5 s after EarlyBinder is reported as 2500; fractions of a
    // millisecond are cut off.
    const auto elapsedMs = static_cast<std::int64_t>((SdkTime::UnscaledTime() - Shared().stopwatchStart) * 1000);
    QuenzarSDK::SendAnalyticEvent("AD_MED_SDK_INITIALIZED", MakeDictionary({{"elapsedMilliseconds", elapsedMs}}));
    // The retry timers must exist before the first loads below, because a failed load dereferences
    // its timer at once.
    self.bannerRetryRequestTimer = RetryTimer(LoadBanner);
    self.interstitialRetryRequestTimer = RetryTimer(LoadInterstitial);
    self.rewardedRetryRequestTimer = RetryTimer(LoadRewarded);
    // From here on the enable and disable switches act on the client as well as on the flags.
    self.started = true;
    LoadRewarded();
    HideBanner();
    if (Shared().isInterstitialEnabled) {
        LoadInterstitial();
    }
    if (Shared().isBannerEnabled) {
        LoadBanner();
        if (ShowBannerAutomatically()) {
            ShowBanner();
        }
    }
    // The gap also runs from the start, so the first ordinary interstitial has to wait for it like
    // any later one.
    self.interstitialShowGapTimer = std::make_unique<Timer>(static_cast<float>(self.intShowGap));
    self.interstitialShowGapTimer->SetOnComplete([] { QuenzarSDK::SendSDKEvent("InternalAnalytic_OnAdIntMOpp"); });
    self.interstitialShowGapTimer->Start();
    FillPipelines();
    QuenzarSDK::AddListener("MediationInt_OnAdHiddenEvent", DataCallback::Of(&ResetGapTimerOnCallback), false, 0);
    // When this setting is off, closing a rewarded ad leaves the interstitial gap as it was.
    if (SDKConfig::GetConfigSafe<bool>(SDKConfigKeys::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
        QuenzarSDK::AddListener("MediationRV_OnAdHiddenEvent", DataCallback::Of(&ResetGapTimerAfterRewarded), false, 0);
    }
    // The guard runs once from the start too, so rewarded ads are reported as not ready until it
    // has ended.
    self.rewardedSpamPreventTimer = std::make_unique<Timer>(QuenzarIronSource::kRewardedGuardSeconds);
    self.rewardedSpamPreventTimer->Start();
    BindRealQueries();
    // The fetch may have finished before the client started. Its values are then applied at once
    // instead of waiting for an event that has already passed.
    if (QuenzarSDK::IsEventEmitted("RConf_FetchingCompleted")) {
        OnRCFetchCompleted();
    } else {
        QuenzarSDK::AddListener("RConf_FetchingCompleted", NoArgCallback::Of(&OnRCFetchCompleted));
    }
    QuenzarSDK::SendSDKEvent("OnMediationSdkInitializedEvent");
}

// The identifier is built once and saved, so later runs send the same one even if the inputs it
// was built from have changed.
std::string UserId() {
    const char* key = Keys::USER_APP_WISE_UID;
    if (UserData::HasKey(key)) {
        return UserData::Load(key, "");
    }
    const std::string id =
        UserIdentifier::Build(UserIdentifier::CurrentInputs(SdkEnvironment::Current().applicationId));
    UserData::Save(key, id);
    return id;
}

void GrantConsent() {
    MediationClient& client = Client();
    const std::pair<const char*, const char*> coppa[] = {
        {"tapjoy_coppa", "false"},
        {"UnityAds_coppa", "false"},
        {"Vungle_coppa", "false"},
        {"Pangle_COPPA", "0"},
        {"Meta_Mixed_Audience", "false"},
        {"InMobi_AgeRestricted", "false"},
        {"AdMob_TFCD", "false"},
        {"AdMob_TFUA", "false"},
        {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
        {"AppLovin_AgeRestrictedUser", "false"},
    };
    // Each pair goes to the client as text. The spelling of "no" depends on the key: Pangle_COPPA
    // takes "0" where its neighbours take "false".
    for (const auto& [key, value] : coppa) {
        client.SetMetaData(key, value);
    }
    // Consent can be stated as given because CreateInstance runs this function only through
    // DoConsentRequiringAction.
    client.SetConsent(true);
    client.SetAdQualityConsent(true);
    // Rewarded ads are requested by this module itself, through LoadRewarded at the start, after
    // each show and on retries.
    client.SetManualLoadRewardedVideo(true);
}

void CreateInstance() {
    // An existing instance ends the call silently, since a second one would throw away the running
    // timers and the loaded ad details. A missing client is logged.
    if (InstanceSlot() || !Shared().client) {
        if (!Shared().client) {
            QuenzarSDK::LogError("No ad-mediation client is registered; advertisements stay off");
        }
        return;
    }
    InstanceSlot() = std::make_unique<Instance>();
    // Without a current scene there is nothing to attach the background box to, and advertising
    // goes on without it.
    if (jv::Scene::HasCurrent()) {
        BannerBackgroundBox::Create(jv::Scene::Current());
    }
    Instance& self = Self();
    MediationClient& client = Client();
    const std::string stored = UserData::Load(kLastLoadedAdInfoKey, "");
    // Text that cannot be read leaves the details empty, and ShowRewardedNow then uses its
    // fallback. The first rewarded load of this run replaces what was restored.
    if (!stored.empty()) {
        self.lastLoadedRewAdInfo = InfoFromJson(stored);
    }
    // Comes after the instance is stored, because the callbacks use it, and before Init, so that
    // the start signal finds its handler.
    client.SetCallbacks(Callbacks());
    if (UserData::Load<bool>(Keys::USER_MED_TEST_SUITE_STATUS, false)) {
        client.SetMetaData("is_test_suite", "enable");
    }
    client.SetMetaData("is_child_directed", "false");
    client.SetMetaData("Tapjoy_optOutAdvertisingID", "false");
    self.intShowGap = SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 0);
    self.intShowGapAfterRewarded = SDKConfig::GetConfigSafe<std::int32_t>(
        SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, self.intShowGap);
    // With no gaps configured the array is empty, and ScheduleRetry then makes no retries.
    self.requestGaps = SDKConfig::GetConfigSafe<IntArray>(SDKConfigKeys::ARRAY_INT_AD_REQUEST_GAPS, IntArray{});
    const std::string userId = UserId();
    client.SetPauseGameWhileShowing(true);
    client.SetUserId(userId);
    QuenzarSDK::DoConsentRequiringAction(GrantConsent);
    const std::string appKey = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID, "");
    client.StartAdQuality(appKey, userId);
    // The last step here; the rest of the setup waits for the client's started callback,
    // OnSdkInitialized.
    client.Init(appKey);
}

// ----- Placeholders -----

void BindPlaceholders() {
    // Captured by value in the placeholders below, because they outlive this function. For
    // ShowBanner the text is "Called Before SDK Initialization : ShowBanner".
    auto before = [](const char* what) { return std::string(kBefore) + what; };
    Binder::Bind("MediationQ_ShowInterstitialAd",
                 [before](const Value&) { QuenzarSDK::LogError(before("ShowInterstitialAd")); });
    Binder::Bind("MediationQ_ShowGaplessInterstitialAd",
                 [before](const Value&) { QuenzarSDK::LogError(before("ShowInterstitialAdGapless")); });
    Binder::Bind("MediationQ_ShowRewardedAd", [](const Value& watchingFor) {
        QuenzarSDK::LogErrorFormat("Called Before SDK Initialization : {0} : {1}",
                                   {std::string("ShowRewardedAd"), ToText(watchingFor)});
    });
    Binder::Bind("MediationQ_ShowBannerField", [before] { QuenzarSDK::LogError(before("ShowBanner")); });
    Binder::Bind("MediationQ_HideBannerField", [before] { QuenzarSDK::LogError(before("HideBanner")); });
    // In the tables the facade reads (one-argument setters, no-argument getters), so that an early call
    // is logged rather than failing on a missing key.
    Binder::Bind("MediationQ_SetInterstitialGapTimerDuration",
                 [before](const Value&) { QuenzarSDK::LogError(before("SetInterstitialGapDuration")); });
    Binder::Bind("MediationQ_SetInterstitialAfterRewardedGapDuration",
                 [before](const Value&) { QuenzarSDK::LogError(before("SetInterstitialGapDurationAfterRewarded")); });
    Binder::Bind("MediationQ_GetInterstitialGapTimerDuration", [before]() -> Value {
        QuenzarSDK::LogError(before("GetInterstitialGapDuration"));
        // An early question is logged but still gets the configured gap, which is also what
        // CreateInstance stores first.
        return SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 0);
    });
    Binder::Bind("MediationQ_GetInterstitialAfterRewardedGapDuration", [before]() -> Value {
        QuenzarSDK::LogError(before("GetInterstitialGapDurationAfterRewarded"));
        return SDKConfig::GetConfigSafe<std::int32_t>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 0);
    });
    for (const auto& [key, what] : {std::pair{"MediationQ_IsInterstitialAdInGap", "IsInterstitialInGap"},
                                    std::pair{"MediationQ_IsInterstitialAdReady", "IsInterstitialAdReady"},
                                    std::pair{"MediationQ_IsRewardedAdReady", "IsRewardedAdReady"}}) {
        // The text is put together while binding, and each query owns its copy. All three answer
        // false, so an early caller sees no ad as ready and no gap as running.
        Binder::Bind(key, [message = before(what)]() -> Value {
            QuenzarSDK::LogError(message);
            return false;
        });
    }
}

// Bound once and needing no placeholders: the functions read flags that exist from the beginning
// and ask Started before they touch the client.
void BindSwitches() {
    Binder::Bind("MediationQ_EnableInterstitialAds", EnableInterstitial);
    Binder::Bind("MediationQ_DisableInterstitialAds", DisableInterstitial);
    Binder::Bind("MediationQ_EnableBannerAds", EnableBanner);
    Binder::Bind("MediationQ_DisableBannerAds", DisableBanner);
    Binder::Bind("MediationQ_AreInterstitialAdsDisabled", []() -> Value { return !Shared().isInterstitialEnabled; });
    Binder::Bind("MediationQ_AreBannerAdsDisabled", []() -> Value { return !Shared().isBannerEnabled; });
}

}  // namespace

void QuenzarIronSource::SetClient(std::shared_ptr<MediationClient> client) {
    // Has to happen before the tracking answer reaches CreateInstance, which otherwise logs an
    // error and leaves advertising off.
    Shared().client = std::move(client);
}

void QuenzarIronSource::EarlyBinder() {
    BindPlaceholders();
    BindSwitches();
    Shared().stopwatchStart = SdkTime::UnscaledTime();
}

void QuenzarIronSource::Init() {
    Shared().screenResolutionHeight = jv::Screen::Height();
    Binder::Bind("MediationQ_GetBannerHeight", [](const Value& scaled) -> Value {
        // True asks for the height scaled to the rendering resolution, false for the height in
        // screen pixels.
        return ToBool(scaled) ? Shared().bannerHeight : Shared().bannerNoScaledHeight;
    });
    QuenzarSDK::DoIfOrWhenOccured("InternalAppTracking_ATTResulted", NoArgCallback::Of(&CreateInstance));
    QuenzarSDK::AddListener("Unity_OnApplicationPauseTrue",
                            NoArgCallback::Make(&Shared(), [] { OnApplicationPause(true); }));
    QuenzarSDK::AddListener("Unity_OnApplicationPauseFalse",
                            NoArgCallback::Make(&Shared().client, [] { OnApplicationPause(false); }));
}

std::optional<BannerBackground> QuenzarIronSource::BannerBackgroundFor(float screenWidth, float resolutionHeight,
                                                                       bool hasFocus) {
    SharedState& shared = Shared();
    // No value means that no box is to be drawn; the stored heights then keep their last
    // measurement.
    if (!hasFocus || !shared.isBannerEnabled || !shared.bannerShown) {
        return std::nullopt;
    }
    shared.bannerNoScaledHeight = ScreenSizeUtils::DPToPixels(kBannerHeightDp);
    const float reference = shared.screenResolutionHeight > 0 ? shared.screenResolutionHeight : resolutionHeight;
    // Converts screen pixels to the rendering resolution. If the screen was 2400 high in Init,
    // rendering is 1200 high and the banner takes 150 pixels, the result is 150 * 1200 / 2400 =
    // 75. Without a stored screen height the factor is 1.
    shared.bannerHeight = shared.bannerNoScaledHeight * resolutionHeight / reference;
    BannerBackground box;
    // Top and height are both rounded up, so the box always reaches the lower edge. At a
    // resolution of 1200 and a height of 74.4, it starts at 1126 and is 75 high, ending at 1201.
    box.y = std::ceil(resolutionHeight - shared.bannerHeight);
    box.width = screenWidth;
    box.height = std::ceil(shared.bannerHeight);
    box.color = SDKConfig::GetConfigSafe<Color>(SDKConfigKeys::COLOR_BANNER_BACKGROUND_COLOR,
                                                Color{.r = 1, .g = 0, .b = 1, .a = 1});
    return box;
}

void QuenzarIronSource::OnApplicationPause(bool paused) {
    // A client can be registered long before it has started, and pauses in that time are not
    // passed on.
    if (Shared().client && Started()) {
        Client().OnApplicationPause(paused);
    }
}

void QuenzarIronSource::ValidateIntegration() {
    // Needs just the client, so it can be called before the module has started.
    if (!Shared().client) {
        QuenzarSDK::LogError("No mediation client to validate");
        return;
    }
    Client().ValidateIntegration();
}

bool QuenzarIronSource::Started() {
    // The slot is tested first because Self dereferences it. An instance that exists but is not
    // started is still waiting for the client's answer to Init.
    return InstanceSlot() && Self().started;
}

void QuenzarIronSource::ResetForTests() {
    InstanceSlot().reset();
    // Moved into a local, so this reference to the client is released only at the end, when the
    // instance is gone and the shared state has its defaults again.
    auto client = std::move(Shared().client);
    Shared() = SharedState{};
}

}  // namespace com::quenzar::sdk
