/*
 * Connects the SDK's analytics and remote-configuration functions to a FirebaseClient. The early
 * binders come first: they queue events and user properties, and answer configuration getters with
 * the caller's default. InitializeApp then checks the provider's dependencies; on success the
 * queues are sent and the bindings replaced, and a fetch starts with a time-out beside it. Fetch,
 * time-out and failed start all lead to FBase_RemoteConfigInitialized, whose flag tells whether
 * new values became active. Everything shares one state, whose empty optionals and null timer mark
 * the phases already passed.
 */
#include "sdk/remoteconfig/QuenzarFirebase.h"

#include <deque>
#include <optional>

#include "engine/base/Log.h"
#include "sdk/ads/QuenzarAdRecords.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/Timer.h"

namespace com::quenzar::sdk {
namespace {

using Binder = QuenzarSDK::FunctionBinder;

constexpr const char* kGetterNames[] = {"RC_GetString", "RC_GetDouble", "RC_GetLong",
                                        "RC_GetBool",   "RC_GetInt",    "RC_GetFloat"};
constexpr const char* kAllPlatforms = "InternalAnalytic_EventOccuredForAllPlatforms";
constexpr const char* kFirebasePlatform = "InternalAnalytic_EventOccuredForPlatform_FIREBASE";

struct FirebaseState {
    std::shared_ptr<FirebaseClient> client;
    // Both queues exist from the start until InitializeAnalytics resets them. The early binding
    // and QueueEvent dereference them unchecked, so neither may be reachable after that.
    std::optional<std::deque<std::pair<std::string, Value>>> propertyUpdateQueue{std::in_place};
    std::optional<std::deque<Value>> eventQueue{std::in_place};
    // Also a flag: non-null means the fetch has not completed yet.
    std::unique_ptr<Timer> rcFetchTimeOutTimer = std::make_unique<Timer>();
    RemoteValues activeConfig;
};

FirebaseState& State() {
    static FirebaseState state;
    return state;
}

// ----- Getters -----

const RemoteValue* Find(const Value& key) {
    // The pointer returned leads into activeConfig and holds only until TakeActiveValues replaces
    // the map, so getters copy from it at once.
    const auto& config = State().activeConfig;
    const auto found = config.find(ToText(key));
    return found == config.end() ? nullptr : &found->second;
}

Value GetStringValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    return value ? Value(value->text) : fallback;
}

Value GetDoubleValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    // A key that is there but whose text is no number gets the default too, handed back unchanged.
    return value && value->number ? Value(*value->number) : fallback;
}

Value GetLongValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    return value && value->whole ? Value(*value->whole) : fallback;
}

Value GetBooleanValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    return value && value->flag ? Value(*value->flag) : fallback;
}

// A stored value that does not fit in 32 bits, or is no whole number, gives the caller's default.
Value GetIntValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    // The range is tested before the cast: a stored 3000000000 is above 2147483647, so the default
    // is returned rather than a wrapped negative number.
    if (!value || !value->whole || *value->whole < INT32_MIN || *value->whole > INT32_MAX) {
        return static_cast<std::int32_t>(ToInt64(fallback));
    }
    return static_cast<std::int32_t>(*value->whole);
}

Value GetFloatValue(const Value& key, const Value& fallback) {
    const RemoteValue* value = Find(key);
    // The default is converted as well, so the caller gets a float in either case.
    return value && value->number ? static_cast<float>(*value->number) : static_cast<float>(ToDouble(fallback));
}

void BindRemoteConfigFunctionsToSDK() {
    Binder::Bind("RC_GetString", GetStringValue);
    Binder::Bind("RC_GetDouble", GetDoubleValue);
    Binder::Bind("RC_GetLong", GetLongValue);
    Binder::Bind("RC_GetBool", GetBooleanValue);
    Binder::Bind("RC_GetInt", GetIntValue);
    Binder::Bind("RC_GetFloat", GetFloatValue);
}

void TakeActiveValues() {
    // Replaces the early getters that log an error. From here on they read the copy taken below,
    // so values change only when this function runs again, not whenever the client's do.
    BindRemoteConfigFunctionsToSDK();
    State().activeConfig = State().client ? State().client->ActiveValues() : RemoteValues{};
}

// ----- Analytics -----

void QueueEvent(const Value& event) {
    State().eventQueue->push_back(event);
}

AnalyticsParameter Typed(const std::string& name, const Value& value) {
    // Only names starting with "m_" keep a numeric type: "m_score" with 12 goes out as a whole
    // number, "score" with 12 as text. Other types, such as a flag, become text under either name.
    if (name.starts_with("m_")) {
        if (value.Is<double>() || value.Is<float>()) {
            return {name, ToDouble(value)};
        }
        if (value.Is<std::int64_t>() || value.Is<std::int32_t>()) {
            return {name, ToInt64(value)};
        }
    }
    return {name, ToText(value)};
}

std::string Describe(const std::vector<AnalyticsParameter>& parameters) {
    std::string text;
    for (const auto& parameter : parameters) {
        text += parameter.name + "=";
        std::visit([&](const auto& v) { text += ToText(Value(v)) + " "; }, parameter.value);
    }
    return text;
}

void OnAnalyticEventReceivedForSending(const Value& event) {
    const auto* pair = event.TryAs<AnalyticEvent>();
    if (!pair) {
        jv::Log::Error("[QuenzarFirebase] NULL event received!");
        return;
    }
    std::vector<AnalyticsParameter> parameters;
    // An event without a parameter map is still sent, just with no parameters; an empty value
    // below drops that one parameter and not the event.
    if (pair->second) {
        for (const auto& [name, value] : *pair->second) {
            if (value.Empty()) {
                jv::Log::Error("Value of \"{}\" is Null! Skipping...", name);
                continue;
            }
            parameters.push_back(Typed(name, value));
        }
    }
    QuenzarSDK::Log(pair->first, Describe(parameters));
    // The client is not checked here: this listener is added only after the dependencies were
    // found available, which takes a client.
    State().client->LogEvent(pair->first, parameters);
}

// Ad-impression revenue, under the provider's standard parameter names.
void OnROASTracking(const Value& data) {
    const auto* record = data.TryAs<AdInfoPtr>();
    if (!record || !*record) {
        return;
    }
    const QuenzarAdInfo& info = **record;
    const std::vector<AnalyticsParameter> parameters = {
        {"ad_platform", std::string(QuenzarAdInfo::MEDIATION_NAME)},
        {"ad_source", info.AdNetwork},
        {"ad_unit_name", info.AdUnit},
        {"ad_format", std::string(QuenzarAdTypeName(info.AdType))},
        {"value", info.Revenue.value_or(0.0)},
        {"currency", std::string(QuenzarAdInfo::CURRENCY_TYPE)},
    };
    State().client->LogEvent("ad_impression", parameters);
    State().client->LogEvent("custom_ad_impression", parameters);
}

void UpdateUserProperty(const Value& name, const Value& value) {
    // The provider gets the value as text, while the SDK event carries it in its own type.
    State().client->SetUserProperty(ToText(name), ToText(value));
    QuenzarSDK::SendSDKEvent("InternalAnalytic_UserPropertyUpdated", std::make_pair(ToText(name), value));
}

// One shared object, so that RemoveListener is given the very callback that AddListener received.
const DataCallback& QueueListener() {
    static const DataCallback listener = DataCallback::Of(&QueueEvent);
    return listener;
}

const DataCallback& SendingListener() {
    static const DataCallback listener = DataCallback::Of(&OnAnalyticEventReceivedForSending);
    return listener;
}

void InitializeAnalytics() {
    FirebaseState& state = State();
    // Bound before the queue is emptied: an update made by a listener during the loop goes
    // straight to the client instead of into a queue about to be dropped.
    Binder::Bind("Analytics_UpdateUserProperty", UpdateUserProperty);
    for (auto queue = std::move(*state.propertyUpdateQueue); !queue.empty(); queue.pop_front()) {
        UpdateUserProperty(queue.front().first, queue.front().second);
    }
    state.propertyUpdateQueue.reset();
    // The action may wait for consent long after this call. The weak pointer keeps it from holding
    // the client alive, and it does nothing once the client is gone.
    std::weak_ptr<FirebaseClient> client = state.client;
    QuenzarSDK::DoConsentRequiringAction([client] {
        if (auto live = client.lock()) {
            live->SetUserProperty("allow_personalized_ads", "true");
            live->SetAnalyticsCollectionEnabled(true);
        }
    });
    for (const char* name : {kAllPlatforms, kFirebasePlatform}) {
        // The queueing listener has to go before eventQueue is reset, because QueueEvent would
        // then write to an empty optional. Swapping ahead of the loop also means that events
        // raised during it are sent directly.
        QuenzarSDK::RemoveListener(name, QueueListener());
        QuenzarSDK::AddListener(name, SendingListener());
    }
    for (auto queue = std::move(*state.eventQueue); !queue.empty(); queue.pop_front()) {
        OnAnalyticEventReceivedForSending(queue.front());
    }
    state.eventQueue.reset();
    QuenzarSDK::AddListener("InternalAnalytic_OnROASUpdateEvent", DataCallback::Of(&OnROASTracking));
    QuenzarSDK::SendSDKEvent("FBase_AnalyticsInitialized");
}

// ----- Remote configuration -----

void RemoteConfigFetchingAndActivationComplete(const ActivationResult& result) {
    bool success = false;
    // The timer is looked at when activation completes, not when it was asked for. If it is still
    // there, the fetch is outstanding and the flag stays false.
    if (State().rcFetchTimeOutTimer) {
        TakeActiveValues();  // the time-out path: cached values
    } else if (!result.faulted) {
        TakeActiveValues();
        // False is no failure here: a good fetch that brought nothing new also gives false.
        success = result.activated;
    }
    QuenzarSDK::SendSDKEvent("FBase_RemoteConfigInitialized", success);
}

void ActivateNow() {
    State().client->Activate(RemoteConfigFetchingAndActivationComplete);
}

void OnFetchComplete() {
    FirebaseState& state = State();
    // Pausing and dropping the timer stops a later time-out and makes the completion take the
    // fetched path. After a time-out this still runs, so the completion event can go out twice:
    // first with false, then with the result of the real fetch.
    if (state.rcFetchTimeOutTimer) {
        state.rcFetchTimeOutTimer->PauseTimer();
        state.rcFetchTimeOutTimer.reset();
    }
    ActivateNow();
}

void StartTimeOut() {
    Timer* timer = State().rcFetchTimeOutTimer.get();
    if (!timer) {
        return;  // the fetch has already completed
    }
    timer->SetDuration(QuenzarFirebase::kFetchTimeOutSeconds);
    // The timer is left in place when it runs out, since its presence is how the completion
    // recognises the time-out path.
    timer->SetOnComplete([] {
        jv::Log::Warning("[QuenzarSDK] -> Remote configuration fetch took over {} s; using cached values",
                         QuenzarFirebase::kFetchTimeOutSeconds);
        ActivateNow();
    });
    timer->Start();
}

void InitializeRemoteConfig() {
    QuenzarSDK::SendSDKEvent("FBase_RemoteConfigInitializationStarted");
    State().client->Fetch(OnFetchComplete);
    // The fetch starts at once but its clock only with Unity_OnAwake, so time spent before that
    // does not count. The fetch may thus finish first, which StartTimeOut checks for.
    QuenzarSDK::DoIfOrWhenOccured("Unity_OnAwake", NoArgCallback::Of(&StartTimeOut));
}

// The provider cannot start: the game must not wait for ever. Getters answer from the cache, if any,
// and the completion pair goes out with the flag false.
void StartWithoutProvider() {
    State().rcFetchTimeOutTimer.reset();
    // Done before the event, so a listener can read values as soon as it hears of the completion.
    // Without a client the snapshot is empty and the getters give their defaults.
    TakeActiveValues();
    QuenzarSDK::SendSDKEvent("FBase_RemoteConfigInitialized", false);
}

void OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        QuenzarSDK::LogError(QuenzarSDK::Format("Could not resolve all Firebase dependencies: {0}",
                                                {std::string(DependencyStatusName(status))}));
        QuenzarSDK::SendSDKEvent("FBase_InitializationError");
        StartWithoutProvider();
        return;
    }
    QuenzarSDK::SendSDKEvent("FBase_Initialized");
    // Analytics comes first, so queued events and properties reach the client before the fetch is
    // requested.
    InitializeAnalytics();
    InitializeRemoteConfig();
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "UnavailableOther";
}

void QuenzarFirebase::SetClient(std::shared_ptr<FirebaseClient> client) {
    State().client = std::move(client);
}

// Has to run before InitializeApp: it binds functions that write to the queues, which are gone
// once analytics has started.
void QuenzarFirebase::BindAnalyticsEarly() {
    Binder::Bind("Analytics_UpdateUserProperty", [](const Value& name, const Value& value) {
        State().propertyUpdateQueue->emplace_back(ToText(name), value);
    });
    QuenzarSDK::AddListener(kAllPlatforms, QueueListener());
    QuenzarSDK::AddListener(kFirebasePlatform, QueueListener());
}

void QuenzarFirebase::BindFireStoreEarly() {
    Binder::Bind("RD_GetDoc", [](const Value&, const Value&, const Value&) {});
}

void QuenzarFirebase::BindRemoteConfigEarly() {
    for (const char* name : kGetterNames) {
        // Reading too early is logged but not fatal; the caller goes on with its own default until
        // TakeActiveValues binds the real getter.
        Binder::Bind(name, [name](const Value& key, const Value& fallback) -> Value {
            jv::Log::Error("Called Before RC Callback : {}:{}", name, ToText(key));
            return fallback;
        });
    }
}

void QuenzarFirebase::InitializeApp() {
    // A missing client takes the same path as a failed check, so the game still hears that
    // configuration is complete and does not wait. Set the client before this call.
    if (!State().client) {
        OnDependencies(DependencyStatus::UnavailableMissing);
        return;
    }
    State().client->CheckAndFixDependencies(OnDependencies);
}

void QuenzarFirebase::SetLogLevel(FirebaseLogLevel level) {
    if (!State().client) {
        QuenzarSDK::LogError("No analytics client to set the log level of");
        return;
    }
    State().client->SetLogLevel(level);
}

void QuenzarFirebase::ResetForTests() {
    // Held until the function ends, so if this is the last owner, the client is destroyed after
    // the state has been renewed. Bindings and listeners already registered with the SDK are not
    // undone here.
    auto client = std::move(State().client);
    State() = FirebaseState{};
}

}  // namespace com::quenzar::sdk
