/*
 * Turns SDK ad events into attribution events, analytics events and a running estimate of the
 * user's lifetime value. Init connects the main handlers, which share one TrackingState. An ad
 * start or a banner's revenue adds to a per-format estimate; that change makes ReCalculateLTVSum
 * store the total, and each grid step the total reaches goes out as its own analytics event.
 * InitGAnalyticsTracking feeds ad events to a second provider, and InitializeFacebookILRD sends
 * revenue events under a separate token; both register listeners of their own.
 */
#include "sdk/attribution/QuenzarAppTracking.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/analytics/QuenzarGAnalytics.h"
#include "sdk/attribution/QuenzarAdjust.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/core/Timer.h"
#include "sdk/data/GlobalData.h"
#include "sdk/data/UserData.h"
#include "sdk/utilities/CollectionUtilities.h"

namespace com::quenzar::sdk {
namespace {

namespace Properties = SDKConstants::UserDataKeys::UserProperties;
using Kind = QuenzarAppTracking::AdType;
using EventTriple = std::tuple<std::string, DictionaryPtr, DictionaryPtr>;

constexpr const char* kNotSet = "NOT-SET";
// One step below zero: the first step up from here is 0.000, so a fresh install sends the event
// for 0.000 before the one for 0.001.
constexpr double kInitialLastSent = -0.001;
constexpr double kBand1Till = 0.05;  // _0_001_TILL
constexpr double kBand2Till = 0.1;   // _0_002_TILL
constexpr double kBand3Till = 0.6;   // _0_005_TILL
const std::vector<std::string> kProgressKeys = {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"};

// lastBannerData keeps the latest banner start for the revenue reports that follow it. ilrdEvent
// stays null unless InitializeFacebookILRD finds a token. The two ids hold "NOT-SET" until
// LoadIdentifier replaces them.
struct TrackingState {
    DictionaryPtr progressOptions = MakeDictionary({{"WithGameProgress", true}});
    AdInfoPtr lastBannerData;
    std::string appWiseUserId = kNotSet;
    std::string adjustAdId = kNotSet;
    std::unique_ptr<Timer> timer = std::make_unique<Timer>();
    double lastSentEstLTV = kInitialLastSent;
    std::unique_ptr<AppTrackingEvent> ilrdEvent;
};

TrackingState& State() {
    static TrackingState state;
    return state;
}

double Round3(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}

// Fixed decimals, never an exponent: 0.00001 becomes "0.000010".
std::string F6(double value) {
    return fmt::format("{:.6f}", value);
}

// ----- Ad starts -----

SDKConfigKeys StartTokenKey(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID;
        case Kind::Rewarded:
            return SDKConfigKeys::STR_ADJUST_REWARDED_EVENT_ID;
        case Kind::Banner:
            break;
    }
    return SDKConfigKeys::STR_ADJUST_BANNER_EVENT_ID;
}

const char* StartBaseName(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return "AD_INT_START";
        case Kind::Rewarded:
            return "AD_REW_START";
        case Kind::Banner:
            break;
    }
    return "AD_BANNER_START";
}

// A missing property counts as 0. For the per-format estimates, the change also sets off
// ReCalculateLTVSum through the callbacks that Init adds.
void AddToProperty(const char* key, double amount) {
    QuenzarSDK::UpdateUserProperty(key, UserData::LoadDouble(key, 0) + amount);
}

// Interstitial and rewarded: estimate, install-wide count and the run's show order.
std::string CountShow(const QuenzarAdInfo& info, Kind kind) {
    const bool interstitial = kind == Kind::Interstitial;
    // A negative amount counts as 0 and cannot lower the estimate. Without a revenue the estimate
    // stays as it is, but the show is still counted.
    if (info.Revenue) {
        AddToProperty(interstitial ? Properties::TL_estLTV_INT : Properties::TL_estLTV_RV,
                      std::max(0.0, *info.Revenue));
    }
    const char* countKey = interstitial ? Properties::TL_count_INT : Properties::TL_count_RV;
    QuenzarSDK::UpdateUserProperty(countKey, UserData::Load<std::int32_t>(countKey, 0) + 1);
    const char* orderKey =
        interstitial ? SDKConstants::SessionKeys::INT_SHOW_COUNT : SDKConstants::SessionKeys::REW_SHOW_COUNT;
    // The first show of a run gets order 1. HandleAdOppTracking reads the same counter to tell
    // whether a show has already taken place.
    const std::int32_t order = UserSessionData::GetUserSessionValue(orderKey, std::int32_t{0}).As<std::int32_t>() + 1;
    UserSessionData::SetUserSessionValue(orderKey, order);
    return std::to_string(order);
}

void AddStartParameters(AppTrackingEvent& event, const QuenzarAdInfo& info) {
    const TrackingState& state = State();
    const std::pair<const char*, std::string> entries[] = {
        {"med", "ironSrc"},
        {"auctionId", info.AuctionID},
        {"adUnit", info.AdUnit},
        {"country", info.Country},
        {"ab", info.AB},
        {"segmentName", info.SegmentName},
        {"adNetwork", info.AdNetwork},
        {"instanceName", info.InstanceName},
        {"instanceId", info.InstanceId},
        {"precision", info.Precision},
        {"encryptedCPM", info.EncryptedCPM},
        {"impSource", info.ImpressionSource},
        {"is_user_id", state.appWiseUserId},
        {"adjust_ad_id", state.adjustAdId},
    };
    for (const auto& [key, value] : entries) {
        event.addCallbackParameter(key, value);
    }
    // An unknown revenue leaves the key out, so it can be told from a revenue of "0.000000".
    if (info.Revenue) {
        event.addCallbackParameter("revenue", F6(*info.Revenue));
    }
    if (info.LifetimeRevenue) {
        event.addCallbackParameter("lifetimeRevenue", F6(*info.LifetimeRevenue));
    }
    event.addCallbackParameter("UserLTV", F6(UserData::LoadDouble(Properties::TL_estLTV_ALL, 0)));
}

// Carries fewer fields than the attribution event, with neither revenue nor UserLTV. showOrder is
// empty for banners, and its key is then left out.
DictionaryPtr StartAnalyticsParameters(const QuenzarAdInfo& info, const std::string& showOrder) {
    auto parameters = MakeDictionary();
    if (!showOrder.empty()) {
        parameters->Add("ShowOrder", showOrder);
    }
    const std::pair<const char*, std::string> entries[] = {
        {"adUnit", info.AdUnit},
        {"country", info.Country},
        {"ab", info.AB},
        {"segmentName", info.SegmentName},
        {"adNetwork", info.AdNetwork},
        {"instanceName", info.InstanceName},
        {"instanceId", info.InstanceId},
        {"impSource", info.ImpressionSource},
        {"is_user_id", State().appWiseUserId},
        {"adjust_ad_id", State().adjustAdId},
    };
    for (const auto& [key, value] : entries) {
        parameters->Add(key, value);
    }
    return parameters;
}

void LogTrackingError(const std::exception& error) {
    QuenzarSDK::LogError(std::string("QuenzarAppTracking Send App Tracking Analytic Exception \n|-") + error.what() +
                         "\n |-");
}

// Sends one ad start to the attribution client and to analytics. An exception ends the remaining
// steps and is logged here, so it does not reach the event's sender; counts that CountShow has
// already raised are not taken back. A missing record is thrown so that it ends up in the same
// log.
void HandleAdStartTracking(const AdInfoPtr& record, Kind kind) {
    try {
        if (!record) {
            throw std::runtime_error("No ad record for this start");
        }
        const QuenzarAdInfo& info = *record;
        AppTrackingEvent event(SDKConfig::GetConfigSafe(StartTokenKey(kind), ""));
        std::string showOrder;
        if (kind != Kind::Banner) {
            // Runs before the parameters are built, because it supplies the show order and adds
            // this ad's revenue to the estimate behind UserLTV.
            showOrder = CountShow(info, kind);
            event.addCallbackParameter("ShowOrder", showOrder);
        }
        AddStartParameters(event, info);
        const DictionaryPtr progress = InGameAnalyticsProvider::GetGameProgressTracingParameters();
        std::vector<std::string> present;
        for (const std::string& key : kProgressKeys) {
            if (progress->Contains(key)) {
                present.push_back(key);
            }
        }
        // Limited to those kProgressKeys that the progress holds; its other values stay out of the
        // attribution event.
        const Dictionary additional = DictionaryUtilities::GetSubDictionary(*progress, present);
        QuenzarAdjust::TrackEvent(event, &additional);
        QuenzarSDK::SendAnalyticEvent(std::string(StartBaseName(kind)) + "_IronSource",
                                      StartAnalyticsParameters(info, showOrder), State().progressOptions);
        // A banner's revenue went out with its revenue report already.
        if (info.Revenue && kind != Kind::Banner) {
            QuenzarSDK::SendSDKEvent("InternalAnalytic_OnROASUpdateEvent", record);
        }
    } catch (const std::exception& error) {
        LogTrackingError(error);
    }
}

void IntStartCallbackHandler(const Value& data) {
    HandleAdStartTracking(data.As<AdInfoPtr>(), Kind::Interstitial);
}
void RewStartCallbackHandler(const Value& data) {
    HandleAdStartTracking(data.As<AdInfoPtr>(), Kind::Rewarded);
}
// A banner start is only remembered here and goes out with a revenue report. Several reports after
// one start send the same record once for each of them.
void BannerStartCallbackHandler(const Value& data) {
    State().lastBannerData = data.As<AdInfoPtr>();
}

void BannerRevenueCallbackHandler(const Value& data) {
    const AdInfoPtr report = data.As<AdInfoPtr>();
    if (report && report->Revenue) {
        AddToProperty(Properties::TL_estLTV_Banner, *report->Revenue);
    }
    // The report is passed on even when it is null or has no revenue. The start tracked next is
    // the stored one, not this report; if none is stored, HandleAdStartTracking logs an error.
    QuenzarSDK::SendSDKEvent("InternalAnalytic_OnROASUpdateEvent", report);
    HandleAdStartTracking(State().lastBannerData, Kind::Banner);
}

// ----- Estimated lifetime value -----

void SendEstLTVUpdatedEvents(double sum) {
    // Sends one event for each grid step from the last sent one up to the estimate, so a large
    // rise leaves no gaps. With 0.048 last sent and a sum of 0.0537, the estimate becomes 0.054
    // and the loop sends 0.049, 0.050, 0.052 and 0.054, then stops because 0.056 is too high.
    TrackingState& state = State();
    const double estimate = QuenzarAppTracking::ProcessDouble(sum);
    double next = Round3(state.lastSentEstLTV + QuenzarAppTracking::IncreaseAmount(state.lastSentEstLTV));
    while (estimate >= next) {
        std::string name = QuenzarAppTracking::EVENT_PREFIX + fmt::format("{:.3f}", next);
        // After the prefix, 0.054 reads 0f054.
        std::replace(name.begin(), name.end(), '.', 'f');
        QuenzarSDK::SendAnalyticEvent(name, nullptr, MakeDictionary({{"SelectedPlatforms", TextArray{"FIREBASE"}}}));
        state.lastSentEstLTV = next;
        // Saved after each send, not once after the loop, so a run that ends partway does not
        // repeat the steps already saved.
        UserData::Save(QuenzarAppTracking::LAST_SENT_EST_LTV, next);
        next = Round3(next + QuenzarAppTracking::IncreaseAmount(next));
    }
}

// Ignores the changed value and reads all three parts from storage, so it does not matter which
// one changed. Writing TL_estLTV_ALL also drives HandleLTV, which watches that property while
// goals are waiting.
void ReCalculateLTVSum(const Value&) {
    const double sum = UserData::LoadDouble(Properties::TL_estLTV_INT, 0) +
                       UserData::LoadDouble(Properties::TL_estLTV_RV, 0) +
                       UserData::LoadDouble(Properties::TL_estLTV_Banner, 0);
    QuenzarSDK::UpdateUserProperty(Properties::TL_estLTV_ALL, sum);
    SendEstLTVUpdatedEvents(sum);
}

// ----- Opportunities -----

std::string OpportunityStatus(Kind kind) {
    // The gap is tested first, so an interstitial that is ready but too early reports
    // "gapNotReached". Rewarded ads have no such test.
    if (kind == Kind::Interstitial) {
        if (QuenzarSDK::IsInterstitialInGap()) {
            return "gapNotReached";
        }
        return QuenzarSDK::IsInterstitialAdReady() ? "showed" : "notFilled";
    }
    return QuenzarSDK::IsRewardedAdReady() ? "showed" : "notFilled";
}

// Records a chance to show an ad, whether or not one is ready. The elapsed time goes under "first"
// while the run has had no show of this kind and under "gap" afterwards, with 12.3 written as
// "12.30".
void HandleAdOppTracking(Kind kind) {
    try {
        const bool interstitial = kind == Kind::Interstitial;
        const char* counterKey =
            interstitial ? SDKConstants::SessionKeys::INT_SHOW_COUNT : SDKConstants::SessionKeys::REW_SHOW_COUNT;
        const std::int32_t shows = UserSessionData::GetUserSessionValue(counterKey, std::int32_t{0}).As<std::int32_t>();
        auto parameters = MakeDictionary();
        parameters->Add(shows == 0 ? "first" : "gap", fmt::format("{:.2f}", State().timer->ElapsedTime()));
        parameters->Add("status", OpportunityStatus(kind));
        parameters->Add("is_user_id", State().appWiseUserId);
        parameters->Add("adjust_ad_id", State().adjustAdId);
        const SDKConfigKeys token = interstitial ? SDKConfigKeys::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID
                                                 : SDKConfigKeys::STR_ADJUST_REWARDED_OPP_EVENT_ID;
        QuenzarSDK::SendAppTrackingEvent(SDKConfig::GetConfigSafe(token, ""), parameters, State().progressOptions);
        QuenzarSDK::SendAnalyticEvent(interstitial ? "AD_INT_OPP" : "AD_REW_OPP", parameters, State().progressOptions);
    } catch (const std::exception& error) {
        LogTrackingError(error);
    }
}

void IntOppCallbackHandler() {
    HandleAdOppTracking(Kind::Interstitial);
}
void RewOppCallbackHandler() {
    HandleAdOppTracking(Kind::Rewarded);
}

// ----- Relays -----

void AdErrorHandler(const Value& data) {
    const auto& [name, parameters] = data.As<std::pair<std::string, DictionaryPtr>>();
    QuenzarSDK::SendAnalyticEvent(name, parameters);
}

void AdIntGapOppHandler() {
    QuenzarSDK::SendAnalyticEvent("AD_INT_GOPP", nullptr, State().progressOptions);
}

void AdIntMissedOppHandler() {
    QuenzarSDK::SendAnalyticEvent("AD_INT_MOPP", nullptr, State().progressOptions);
}

void OnImpressionDataReady(const Value& data) {
    if (const AdImpressionPtr record = data.As<AdImpressionPtr>()) {
        QuenzarAdjust::TrackRevenue(*record);
    }
}

// The caller's own entries win: a progress key is added only where it is missing. The additions go
// into the dictionary that was passed in, not into a copy; a null one is replaced by a new
// dictionary. Without options, no progress is added.
void CustomAppTrackingEventHandler(const Value& data) {
    const auto& [token, given, options] = data.As<EventTriple>();
    const DictionaryPtr parameters = given ? given : MakeDictionary();
    const Value* progress = options ? options->Find("WithGameProgress") : nullptr;
    if (progress && progress->As<bool>()) {
        const DictionaryPtr values = InGameAnalyticsProvider::GetGameProgressTracingParameters();
        for (const std::string& key : kProgressKeys) {
            const Value* value = values->Find(key);
            if (value && !parameters->Contains(key)) {
                parameters->Add(key, *value);
            }
        }
    }
    QuenzarAdjust::TrackEvent(token, *parameters);
}

// TL_CGI is written from the callback because the answer may come at once or in a later frame. The
// huge duration turns the timer into a stopwatch, which HandleAdOppTracking reads through
// ElapsedTime.
void OnAppTrackerInitialized() {
    QuenzarAdjust::RetrieveIfInformationIsGatherable(
        [](bool readable) { QuenzarSDK::UpdateUserProperty(Properties::TL_CGI, std::int32_t{readable ? 1 : 0}); });
    State().lastSentEstLTV = UserData::LoadDouble(QuenzarAppTracking::LAST_SENT_EST_LTV, kInitialLastSent);
    State().timer->SetDuration(FLT_MAX).Start();
}

// An identifier that is absent stays "NOT-SET".
void LoadIdentifier(std::string& field, const char* key) {
    // A stored but empty value is treated like a missing one, so the field keeps what it had.
    if (UserData::HasKey(key) && !UserData::Load(key).Empty()) {
        field = UserData::Load(key, kNotSet);
    }
}

// ----- Second provider's ad events -----

GAAdType GetGAAdType(QuenzarAdType type) {
    switch (type) {
        case QuenzarAdType::BANNER:
            return GAAdType::Banner;
        case QuenzarAdType::REWARDED:
            return GAAdType::RewardedVideo;
        case QuenzarAdType::INTERSTITIAL:
            return GAAdType::Interstitial;
    }
    return GAAdType::Undefined;
}

GAAdError GetGAAdErrorType(QuenzarAdErrorType type) {
    switch (type) {
        case QuenzarAdErrorType::Custom:
            return GAAdError::Unknown;
        case QuenzarAdErrorType::NoConnection:
            return GAAdError::Offline;
        case QuenzarAdErrorType::NoFill:
            return GAAdError::NoFill;
    }
    return GAAdError::Undefined;
}

// Does nothing while the second provider has no client. A given type overrides the record's
// AdType, which the reward event makes use of.
void ReportAdEvent(GAAdAction action, const QuenzarAdInfo& info, std::optional<GAAdError> error,
                   std::optional<GAAdType> type = std::nullopt) {
    if (GameAnalyticsClient* client = QuenzarGAnalytics::Client()) {
        client->NewAdEvent(action, type.value_or(GetGAAdType(info.AdType)), info.AdNetwork, info.AdPlacement, error);
    }
}

void ListenInfo(const char* name, GAAdAction action, std::optional<GAAdType> type = std::nullopt) {
    // Gives each listener the address of a separate tag, since the callbacks all come from one
    // lambda expression. A run of InitGAnalyticsTracking takes 12 of the 32; the remainder keeps
    // the index in range on further runs, when addresses are used again.
    static int tags[32];
    static int used = 0;
    QuenzarSDK::AddListener(name, DataCallback::Make(&tags[used++ % 32], [action, type](const Value& data) {
                                if (const AdInfoPtr info = data.As<AdInfoPtr>()) {
                                    ReportAdEvent(action, *info, std::nullopt, type);
                                }
                            }));
}

void ListenError(const char* name, GAAdAction action) {
    static int tags[8];
    static int used = 0;
    QuenzarSDK::AddListener(name, DataCallback::Make(&tags[used++ % 8], [action](const Value& data) {
                                const AdErrorPtr error = data.As<AdErrorPtr>();
                                // The report is built from the ad record, so an error without one
                                // is skipped.
                                if (error && error->AdInfo) {
                                    ReportAdEvent(action, *error->AdInfo, GetGAAdErrorType(error->AdErrorType));
                                }
                            }));
}

// Needs both ilrdEvent and a revenue: InitializeFacebookILRD creates the event before adding the
// listeners, and IlrdFromRecord checks the revenue. The stored event is reused, and setRevenue
// replaces the previous amount.
void TrackIlrd(const QuenzarAdInfo& info) {
    AppTrackingEvent& event = *State().ilrdEvent;
    event.setRevenue(*info.Revenue, QuenzarAdInfo::CURRENCY_TYPE);
    QuenzarAdjust::TrackEvent(event);
}

void IlrdFromRecord(const Value& data) {
    const auto* info = data.TryAs<AdInfoPtr>();
    // Passes over data of another type, a null record and a record without revenue. A revenue of 0
    // counts as present and is sent.
    if (info && *info && (*info)->Revenue) {
        TrackIlrd(**info);
    }
}

}  // namespace

double QuenzarAppTracking::IncreaseAmount(double value) {
    if (value < kBand1Till) {
        return 0.001;
    }
    if (value < kBand2Till) {
        return 0.002;
    }
    return value < kBand3Till ? 0.005 : 0.01;
}

// Rounds to three decimals, then down to the grid that IncreaseAmount climbs. Up to 0.05 every
// thousandth stays; up to 0.1 odd ones drop by one (0.073 to 0.072); up to 0.6 the last digit
// becomes 0 or 5 (0.233 to 0.230, 0.238 to 0.235); above that it becomes 0 (0.677 to 0.670). The
// first rounding can go up, so 0.0496 counts as 0.050.
double QuenzarAppTracking::ProcessDouble(double value) {
    double r = Round3(value);
    if (r <= kBand1Till) {
        return r;
    }
    // The thousandths digit. llround is needed because the product can lie just below a whole
    // number, which a plain cast would cut to the digit below.
    const long long d = std::llround(r * 1000.0) % 10;
    if (r <= kBand2Till) {
        r -= (d % 2 == 1) ? 0.001 : 0.0;
    } else if (r <= kBand3Till) {
        if (d >= 6) {
            r -= static_cast<double>(d - 5) * 0.001;
        } else if (d != 0 && d != 5) {
            r -= static_cast<double>(d) * 0.001;
        }
    } else {
        r -= static_cast<double>(d) * 0.001;
    }
    // Removes the error left by the subtraction, so the result equals the step value it is
    // compared with.
    return Round3(r);
}

void QuenzarAppTracking::InitializeFacebookILRD() {
    const std::string token = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, "");
    if (token.empty()) {
        return;
    }
    // Created before the listeners, which dereference it. Without a token nothing is registered
    // and it stays null.
    State().ilrdEvent = std::make_unique<AppTrackingEvent>(token);
    QuenzarSDK::AddListener("MediationBan_OnAdRevenuePaidEvent", DataCallback::Of(&IlrdFromRecord));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntStart", DataCallback::Of(&IlrdFromRecord));
    // That event carries no data, so this listener never runs; kept as the tracking plan lists it.
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntOpp", DataCallback::Of(&IlrdFromRecord));
}

void QuenzarAppTracking::InitGAnalyticsTracking() {
    for (const char* name :
         {"MediationBan_OnAdLoadRequested", "MediationRV_OnAdLoadRequested", "MediationInt_OnAdLoadRequested"}) {
        ListenInfo(name, GAAdAction::Request);
    }
    for (const char* name :
         {"MediationBan_OnAdLoadedEvent", "MediationRV_OnAdLoadedEvent", "MediationInt_OnAdLoadedEvent"}) {
        ListenInfo(name, GAAdAction::Loaded);
    }
    for (const char* name :
         {"MediationBan_OnAdLoadFailedEvent", "MediationRV_OnAdLoadFailedEvent", "MediationInt_OnAdLoadFailedEvent"}) {
        ListenError(name, GAAdAction::Undefined);
    }
    ListenInfo("MediationRV_OnAdDisplayedEvent", GAAdAction::Show);
    ListenInfo("MediationInt_OnAdDisplayedEvent", GAAdAction::Show);
    ListenError("MediationRV_OnAdDisplayFailedEvent", GAAdAction::FailedShow);
    ListenError("MediationInt_OnAdDisplayFailedEvent", GAAdAction::FailedShow);
    for (const char* name :
         {"MediationBan_OnAdClickedEvent", "MediationRV_OnAdClickedEvent", "MediationInt_OnAdClickedEvent"}) {
        ListenInfo(name, GAAdAction::Clicked);
    }
    ListenInfo("MediationRV_OnAdReceivedRewardEvent", GAAdAction::RewardReceived, GAAdType::RewardedVideo);
}

void QuenzarAppTracking::Init() {
    TrackingState& state = State();
    // Read before the altering callbacks below are added: counting from kInitialLastSent, the
    // first change would send the steps of earlier runs again.
    state.lastSentEstLTV = UserData::LoadDouble(LAST_SENT_EST_LTV, kInitialLastSent);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdErrorEvent", DataCallback::Of(&AdErrorHandler));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntGOpp", NoArgCallback::Of(&AdIntGapOppHandler));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntMOpp", NoArgCallback::Of(&AdIntMissedOppHandler));
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntOpp", NoArgCallback::Of(&IntOppCallbackHandler), false, 0);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdRewOPP", NoArgCallback::Of(&RewOppCallbackHandler), false, 0);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdBannerStart", DataCallback::Of(&BannerStartCallbackHandler), false,
                            0);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdIntStart", DataCallback::Of(&IntStartCallbackHandler), false, 0);
    QuenzarSDK::AddListener("InternalAnalytic_OnAdRewStart", DataCallback::Of(&RewStartCallbackHandler), false, 0);
    QuenzarSDK::AddListener("MediationBan_OnAdRevenuePaidEvent", DataCallback::Of(&BannerRevenueCallbackHandler), false,
                            0);
    QuenzarSDK::AddListener("ImpressionDataReady", DataCallback::Of(&OnImpressionDataReady), false, 0);
    QuenzarSDK::AddListener("InternalAppTracking_AppTrackerCustomEvent",
                            DataCallback::Of(&CustomAppTrackingEventHandler), false, 0);
    // The tracker may be ready before this runs; the handler is then called directly instead of
    // waiting for an event that has already been sent.
    if (QuenzarSDK::IsEventEmitted("InternalAppTracking_AppTrackerInitialized")) {
        OnAppTrackerInitialized();
    } else {
        QuenzarSDK::AddListener("InternalAppTracking_AppTrackerInitialized",
                                NoArgCallback::Of(&OnAppTrackerInitialized), false, 0);
    }
    static const int tags[2] = {};
    QuenzarSDK::DoIfOrWhenOccured("OnMediationSdkInitializedEvent", NoArgCallback::Make(&tags[0], [] {
                                      LoadIdentifier(State().appWiseUserId,
                                                     SDKConstants::UserDataKeys::USER_APP_WISE_UID);
                                  }));
    // OnAttributionChanged writes TL_UID before the first-attribution wait sends this event, so
    // the id can be read here. If the client gave no adid, "NULL_UID" is loaded in place of
    // "NOT-SET".
    QuenzarSDK::DoIfOrWhenOccured("InternalAppTracking_AppTrackerInitialized", NoArgCallback::Make(&tags[1], [] {
                                      LoadIdentifier(State().adjustAdId, Properties::TL_UID);
                                  }));
    // Watches just the three parts. ReCalculateLTVSum writes TL_estLTV_ALL itself, so watching
    // that key too would make it set itself off again.
    for (const char* key : {Properties::TL_estLTV_INT, Properties::TL_estLTV_RV, Properties::TL_estLTV_Banner}) {
        UserData::AddAlteringCallback(key, DataCallback::Of(&ReCalculateLTVSum));
    }
}

void QuenzarAppTracking::ResetForTests() {
    State() = TrackingState{};
}

}  // namespace com::quenzar::sdk
