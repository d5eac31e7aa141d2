/*
 * Polls the tracking permission on each engine update and, once it is settled, starts the
 * attribution client, reports consent and copies attributions into user properties. Initialize
 * registers the poll; PermissionCheck removes it and calls InitializeAdjust, which leads to
 * AwaitFirstAttribution when the coroutine runner is ready. One AdjustState holds the client and
 * the consent token, and the tracking methods drop their input while no client is set. Goal
 * tracking is separate: it drains its own sorted queue as the stored lifetime estimate rises.
 */
#include "sdk/attribution/QuenzarAdjust.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <stdexcept>

#include "engine/base/Log.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/data/UserData.h"

namespace com::quenzar::sdk {
namespace {

namespace Properties = SDKConstants::UserDataKeys::UserProperties;
constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr const char* kRevenueSource = "ironsource_sdk";

struct AdjustState {
    std::shared_ptr<AttributionClient> client;
    std::string ucsId;
};

AdjustState& State() {
    static AdjustState state;
    return state;
}

std::string OrDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

// Runs both from the client's change callback and from the first-attribution wait, so the same
// values can be written twice. An empty field is stored as its marker, such as "NULL_UID" for a
// missing adid.
void OnAttributionChanged(const Attribution& attribution) {
    QuenzarSDK::UpdateUserProperty(Properties::TL_Tracker, OrDefault(attribution.trackerToken, "NULL_TOKEN"));
    QuenzarSDK::UpdateUserProperty(Properties::TL_TrackerName, OrDefault(attribution.trackerName, "NULL_NAME"));
    QuenzarSDK::UpdateUserProperty(Properties::TL_UID, OrDefault(attribution.adid, "NULL_UID"));
    QuenzarSDK::UpdateUserProperty(Properties::TL_Campaign, OrDefault(attribution.campaign, "NULL_CAMPAIGN"));
}

void OnEventFailure(const AttributionEventFailure& failure) {
    QuenzarSDK::LogError("[QuenzarAdjust] OnEventFailure: AdID" + failure.adid + " " + failure.timestamp);
    QuenzarSDK::SendAnalyticEvent("QuenzarAdjust.OnEventFailure",
                                  MakeDictionary({{"AdID", failure.adid},
                                                  {"Timestamp", failure.timestamp},
                                                  {"Message", failure.message},
                                                  {"CallbackId", failure.callbackId},
                                                  {"EventToken", failure.eventToken}}),
                                  MakeDictionary({{"WithGameProgress", true}}));
}

// Stored consent of true sends nothing. With no key yet, false is saved before "0" goes out, so
// the next run finds the key and does not send it again. In both cases without consent, "1"
// follows when CONSENT_ACCEPTED occurs.
void ReportConsent() {
    const char* key = SDKConstants::UserDataKeys::USER_CONSENT;
    if (UserData::Load<bool>(key, false)) {
        return;
    }
    if (!UserData::HasKey(key)) {
        UserData::Save(key, false);
        QuenzarAdjust::TrackUCS(false);
    }
    static const int tag = 0;
    QuenzarSDK::DoIfOrWhenOccured("CONSENT_ACCEPTED", NoArgCallback::Make(&tag, [] { QuenzarAdjust::TrackUCS(true); }));
}

// ReportConsent needs the ucsId that InitializeAdjust reads first. The condition is what makes the
// dereferences in the action valid, and it tests the client because ResetForTests can clear it
// during the wait.
void AwaitFirstAttribution() {
    ReportConsent();
    QuenzarSDK::CoroutineRunner().DoAfterCondition(
        [] { return State().client && State().client->CurrentAttribution().has_value(); },
        [] {
            OnAttributionChanged(*State().client->CurrentAttribution());
            QuenzarSDK::SendSDKEvent("InternalAppTracking_AppTrackerInitialized");
        });
}

void InitializeAdjust() {
    AdjustState& state = State();
    state.ucsId = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_UCS_ID, "");
    AttributionConfig config;
    config.appToken = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_APP_TOKEN, "");
    config.attributionChanged = OnAttributionChanged;
    config.eventFailure = OnEventFailure;
    state.client->Start(std::move(config));
    QuenzarSDK::DoIfOrWhenOccured("Unity_CoroutineRunner_OnReady", NoArgCallback::Of(&AwaitFirstAttribution));
}

void PermissionCheck();

// AddListener and RemoveListener get this same callback object, so the removal names the listener
// that was added.
const NoArgCallback& PermissionListener() {
    static const NoArgCallback listener = NoArgCallback::Of(&PermissionCheck);
    return listener;
}

void PermissionCheck() {
    AttributionClient* client = State().client.get();
    // The answer passed to the callback is ignored: while the status is 0 this update ends, and
    // the next one reads the status again. A missing client skips the question.
    if (client && client->AuthorizationStatus() == 0) {
        client->RequestAuthorization([](int) {});
        return;
    }
    // Removed first, so that the steps below run once per Initialize and later updates do not
    // start the client again.
    QuenzarSDK::RemoveListener("Unity_OnUpdate", PermissionListener());
    QuenzarSDK::SendSDKEvent("InternalAppTracking_ATTResulted");
    if (!client) {
        QuenzarSDK::LogError("No attribution client is registered; attribution stays off");
        return;
    }
    InitializeAdjust();
}

// The number must take up the whole text: "0.05" gives 0.05, while "0.05x" stops before the end
// and throws, as does empty text. from_chars ignores the locale, so the decimal sign is always a
// point.
double ParseThreshold(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("Goal threshold is not a number: \"" + text + "\"");
    }
    return value;
}

struct RoasState {
    std::deque<std::pair<float, std::string>> remainingGoals;
};

RoasState& Roas() {
    static RoasState state;
    return state;
}

// One rise can pass several goals: with 0.25, 0.5 and 1.0 waiting, an estimate of 0.75 sends the
// first two. The comparison is strict, so exactly 0.5 leaves the 0.5 goal waiting.
void HandleLTV(const Value& value) {
    const double estimate = ToDouble(value);
    auto& goals = Roas().remainingGoals;
    while (!goals.empty() && estimate > goals.front().first) {
        // Copied because pop_front destroys the string, and popped before the send so that an
        // estimate change during it cannot reach the same goal again.
        const std::string token = goals.front().second;
        goals.pop_front();
        QuenzarSDK::SendAppTrackingEvent(token);
    }
}

}  // namespace

// Key and value become two neighbouring entries, which TrackEvent pairs up again by position, so
// neither may be added alone.
void AppTrackingEvent::addCallbackParameter(const std::string& key, const std::string& value) {
    _callbackList.push_back(key);
    _callbackList.push_back(value);
}

void AppTrackingEvent::addCallbackParameters(const std::vector<std::pair<std::string, std::string>>& parameters) {
    for (const auto& [key, value] : parameters) {
        addCallbackParameter(key, value);
    }
}

void AppTrackingEvent::addPartnerParameter(const std::string& key, const std::string& value) {
    _partnerList.push_back(key);
    _partnerList.push_back(value);
}

// Has to come before the first update after Initialize: PermissionCheck gives up when it finds no
// client, and one set later is stored but not started unless Initialize is called again.
void QuenzarAdjust::SetClient(std::shared_ptr<AttributionClient> client) {
    State().client = std::move(client);
}

void QuenzarAdjust::Initialize() {
    QuenzarSDK::AddListener("Unity_OnUpdate", PermissionListener());
}

// The send is inside the try block too, so an exception from the client is logged here. The
// overload taking an AppTrackingEvent catches nothing itself.
void QuenzarAdjust::TrackEvent(const std::string& token, const Dictionary& parameters) {
    try {
        AppTrackingEvent event(token);
        for (const auto& [key, value] : parameters) {
            event.addCallbackParameter(key, ToText(value));
        }
        TrackEvent(event);
    } catch (const std::exception& error) {
        QuenzarSDK::LogError(std::string("Exception in QuenzarAdjust.TrackEvent -> ") + error.what() + " ");
    }
}

// Only reads the event, so one object can be sent repeatedly, as TrackIlrd does. The additional
// entries follow the event's own callback parameters without merging: a key present in both goes
// out twice.
void QuenzarAdjust::TrackEvent(const AppTrackingEvent& event, const Dictionary* additional) {
    if (!State().client) {
        return;
    }
    AttributionClientEvent out;
    out.token = event.eventToken();
    std::vector<std::string> callbacks = event.callbackList();
    if (additional) {
        for (const auto& [key, value] : *additional) {
            callbacks.push_back(key);
            callbacks.push_back(ToText(value));
        }
    }
    // With either the amount or the currency missing, the event is sent without revenue.
    if (!event.currency().empty() && event.revenue()) {
        out.revenue = event.revenue();
        out.currency = event.currency();
    }
    for (std::size_t i = 0; i + 1 < callbacks.size(); i += 2) {
        out.callbackParameters.emplace_back(callbacks[i], callbacks[i + 1]);
    }
    const auto& partners = event.partnerList();
    for (std::size_t i = 0; i + 1 < partners.size(); i += 2) {
        out.partnerParameters.emplace_back(partners[i], partners[i + 1]);
    }
    out.transactionId = event.transactionId();
    out.callbackId = event.callbackId();
    State().client->TrackEvent(out);
}

void QuenzarAdjust::TrackRevenue(const QuenzarAdImpressionData& data) {
    if (State().client) {
        State().client->TrackAdRevenue({kRevenueSource, data.Revenue, QuenzarAdImpressionData::CURRENCY_TYPE,
                                        data.AdNetwork, data.AdUnit, data.Placement});
    }
}

void QuenzarAdjust::TrackRevenue(const QuenzarAdInfo& info) {
    if (State().client) {
        State().client->TrackAdRevenue(
            {kRevenueSource, info.Revenue, QuenzarAdInfo::CURRENCY_TYPE, info.AdNetwork, info.AdUnit, ""});
    }
}

// Without a client the action runs before this returns; with one it runs from the client's
// callback, so callers must cope with both timings.
void QuenzarAdjust::RetrieveIfInformationIsGatherable(std::function<void(bool)> action) {
    if (!State().client) {
        action(false);
        return;
    }
    State().client->GetAdvertisingId(
        [action = std::move(action)](const std::string& id) { action(!id.empty() && id != kZeroAdvertisingId); });
}

// Does nothing until InitializeAdjust has read the token, or when none is configured.
void QuenzarAdjust::TrackUCS(bool consent) {
    if (State().ucsId.empty()) {
        return;
    }
    AppTrackingEvent event(State().ucsId);
    event.addCallbackParameter("consent_status", consent ? "1" : "0");
    TrackEvent(event);
}

void QuenzarAdjust::ResetForTests() {
    State() = AdjustState{};
}

// Parses all thresholds before touching the queue or adding the callback, so a malformed text
// throws with the state unchanged.
void QuenzarRoasGoalTracking::Initialize() {
    const GoalPoints points =
        SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS);
    if (points.empty()) {
        return;
    }
    const double estimate = UserData::LoadDouble(Properties::TL_estLTV_ALL, 0);
    std::vector<std::pair<float, std::string>> goals;
    for (const auto& [token, threshold] : points) {
        const double value = ParseThreshold(threshold);
        // Leaves out goals passed in earlier runs: with a stored estimate of 0.3, goals 0.1 and
        // 0.5 leave just 0.5 to wait for.
        if (value > estimate) {
            goals.emplace_back(static_cast<float>(value), token);
        }
    }
    // HandleLTV stops at the first goal it cannot pass, so the order must be ascending. Equal
    // thresholds keep their configured order.
    std::stable_sort(goals.begin(), goals.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (goals.empty()) {
        return;
    }
    Roas().remainingGoals.assign(goals.begin(), goals.end());
    UserData::AddAlteringCallback(Properties::TL_estLTV_ALL, DataCallback::Of(&HandleLTV));
}

void QuenzarRoasGoalTracking::ResetForTests() {
    Roas() = RoasState{};
}

}  // namespace com::quenzar::sdk
