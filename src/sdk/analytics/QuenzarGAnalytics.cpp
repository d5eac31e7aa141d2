/*
 * Forwards analytics events and ad impressions from the SDK bus to the second provider's client.
 * Initialize prepares the registered client and then subscribes the handlers, which reach it
 * through one shared slot, so SetClient has to come first. An event is completed with progress and
 * context values, its values are brought to types the client accepts, and it leaves as a design
 * event. The name functions at the end turn the ad enumerations into text.
 */
#include "sdk/analytics/QuenzarGAnalytics.h"

#include <cstdint>
#include <typeindex>

#include "engine/base/Log.h"
#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/analytics/QuenzarAnalytics.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/data/UserData.h"

namespace com::quenzar::sdk {
namespace {

std::shared_ptr<GameAnalyticsClient>& ClientSlot() {
    static std::shared_ptr<GameAnalyticsClient> client;
    return client;
}

// Types not listed, bool among them, are turned into text by SendEvent. The long long pair is
// listed beside the 64-bit types because on some platforms std::int64_t is long, which makes long
// long a distinct type.
bool IsAllowedType(const Value& value) {
    return value.Is<std::int8_t>() || value.Is<std::uint8_t>() || value.Is<std::int16_t>() ||
           value.Is<std::uint16_t>() || value.Is<std::int32_t>() || value.Is<std::uint32_t>() ||
           value.Is<std::int64_t>() || value.Is<std::uint64_t>() || value.Is<long long>() ||
           value.Is<unsigned long long>() || value.Is<double>() || value.Is<float>() || value.Is<std::string>();
}

void AddMissing(Dictionary& parameters, const std::string& key, Value value) {
    if (!parameters.Contains(key)) {
        parameters.Add(key, std::move(value));
    }
}

// Progress is added even when the event did not ask for it through its options. If it did, the
// values merged earlier stay, since only missing keys are filled in. A null map is replaced by a
// new one that only this call sees.
void SendEvent(const std::string& name, DictionaryPtr parameters) {
    if (!parameters) {
        parameters = MakeDictionary();
    }
    const DictionaryPtr progress = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    for (const auto& [key, value] : *progress) {
        AddMissing(*parameters, key, value);
    }
    AddMissing(*parameters, "event_name", name);
    AddMissing(*parameters, "AppliedConfig",
               UserData::Load(SDKConstants::UserDataKeys::TL_CONFIG_APPLIED, "NOT-SET-YET"));
    AddMissing(*parameters, "Country", QuenzarSDK::GetCountry());
    for (auto& [key, value] : *parameters) {
        // An empty value is only logged; it stays in the map and goes to the client as it is.
        if (value.Empty()) {
            jv::Log::Error("[QuenzarGAnalytics] Value for parameter \"{}\"is NULL!", key);
        } else if (!IsAllowedType(value)) {
            // Only the value is replaced and no key is added or removed, so changing the map
            // during the loop is sound.
            value = ToText(value);
        }
    }
    ClientSlot()->NewDesignEvent(name, *parameters);
}

void OnAnalyticEventReceivedForSending(const Value& data) {
    const auto* pair = data.TryAs<AnalyticEvent>();
    if (!pair) {
        jv::Log::Error("[QuenzarGAnalytics] NULL event received!");
        return;
    }
    // Standard exceptions stop here, including those from building the parameters, so one bad
    // event does not disturb the sender and the log names the event.
    try {
        SendEvent(pair->first, pair->second);
    } catch (const std::exception& error) {
        QuenzarSDK::LogErrorFormat("[{0}] Exception Occured While Sending the Event: {1} \n{2}",
                                   {std::string("QuenzarGAnalytics"), pair->first, std::string(error.what())});
    }
}

void ForwardImpression(const Value& data) {
    // A payload of another type or a null record is skipped without a log entry.
    if (const auto* record = data.TryAs<AdImpressionPtr>(); record && *record) {
        ClientSlot()->ImpressionRevenue((*record)->AdNetwork, (*record)->AdUnit, (*record)->Revenue);
    }
}

}  // namespace

void QuenzarGAnalytics::SetClient(std::shared_ptr<GameAnalyticsClient> client) {
    ClientSlot() = std::move(client);
}

// The pointer is null until a client is set and does not own it; it stays valid only while the
// slot or another owner holds the client.
GameAnalyticsClient* QuenzarGAnalytics::Client() {
    return ClientSlot().get();
}

void QuenzarGAnalytics::Initialize() {
    // The handlers use the slot without checking it, so they are subscribed only once a client is
    // known to exist.
    if (!ClientSlot()) {
        QuenzarSDK::LogError("No second analytics client is registered; its events are not sent");
        return;
    }
    ClientSlot()->Initialize(SDKConfig::GetConfigSafe(SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_ANDROID, ""),
                             SDKConfig::GetConfigSafe(SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, ""));
    ClientSlot()->SetEnabledEventSubmission(true);
    // Subscribing comes after the client is initialised and enabled, so no event reaches it
    // earlier through these handlers.
    QuenzarSDK::AddListener("ImpressionDataReady", DataCallback::Of(&ForwardImpression));
    const auto sending = DataCallback::Of(&OnAnalyticEventReceivedForSending);
    QuenzarSDK::AddListener("InternalAnalytic_EventOccuredForAllPlatforms", sending);
    QuenzarSDK::AddListener("InternalAnalytic_EventOccuredForPlatform_GAME_ANALYTICS", sending);
}

void QuenzarGAnalytics::ResetForTests() {
    ClientSlot().reset();
}

const char* GAAdActionName(GAAdAction action) {
    // The value is used directly as an index, so the names must follow the order of the
    // enumeration: Show is 2 and picks the third entry. A new enumerator needs its name at the
    // same position, or the read runs past the end.
    constexpr const char* names[] = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                     "RewardReceived", "Request", "Loaded"};
    return names[static_cast<int>(action)];
}

const char* GAAdTypeName(GAAdType type) {
    constexpr const char* names[] = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                     "Interstitial", "OfferWall", "Banner"};
    return names[static_cast<int>(type)];
}

const char* GAAdErrorName(GAAdError error) {
    // Order matters here too: NoFill is 3 and picks the fourth entry.
    constexpr const char* names[] = {"Undefined",     "Unknown",        "Offline",         "NoFill",
                                     "InternalError", "InvalidRequest", "UnableToPrecache"};
    return names[static_cast<int>(error)];
}

}  // namespace com::quenzar::sdk
