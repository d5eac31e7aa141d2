/*
 * Adapts the core's SDK calls to the static facade, changing types at the border: analytic values
 * become facade Values on the way out, and bus Values become std::any on the way in. Both kinds of
 * listener draw their id from one counter, and that number also serves as the callback's tag. The
 * subscription map keeps the owner's address and the tag, which RemoveListener needs to name the
 * callback again. The owner must therefore still exist when its listener is removed.
 */
#include "core/QuenzarSdkBridge.h"

#include <utility>

#include "sdk/core/QuenzarSDK.h"

namespace MiniGameSystem {
namespace {

using com::quenzar::sdk::DataCallback;
using com::quenzar::sdk::Dictionary;
using com::quenzar::sdk::NoArgCallback;
using com::quenzar::sdk::QuenzarSDK;
using com::quenzar::sdk::Value;

// Bus data as the core's listeners read it.
std::any ToAny(const Value& data) {
    // Only a bool and a (string, bool) pair carry over; data of another type, or none, reaches the
    // listener as an empty std::any.
    if (const auto* flag = data.TryAs<bool>()) {
        return *flag;
    }
    if (const auto* result = data.TryAs<std::pair<std::string, bool>>()) {
        return RewardedResult{result->first, result->second};
    }
    return {};
}

// The generic lambda is instantiated for each alternative of AnalyticValue, so a type added to
// that variant must also be able to construct a Value.
Value ToValue(const AnalyticValue& value) {
    return std::visit([](const auto& held) { return Value(held); }, value);
}

}  // namespace

BusListenerId QuenzarSdkBridge::AddListener(std::string_view event, const jv::Owner& owner, DataListener listener) {
    const BusListenerId id = ++_nextId;
    const auto tag = static_cast<std::uintptr_t>(id);
    auto callback = DataCallback::Make(
        owner, [listener = std::move(listener)](const Value& data) { listener(ToAny(data)); }, tag);
    QuenzarSDK::AddListener(event, std::move(callback));
    _subscriptions[id] = {&owner, tag};
    return id;
}

// An id that is unknown or already removed is ignored. The map does not record the event, so the
// caller must pass the one it subscribed to.
void QuenzarSdkBridge::RemoveListener(std::string_view event, BusListenerId id) {
    const auto found = _subscriptions.find(id);
    if (found == _subscriptions.end()) {
        return;
    }
    const Subscription subscription = found->second;
    // Erased before the facade is called, so the id is forgotten even when that call throws.
    _subscriptions.erase(found);
    try {
        // The callback built here has no function; the owner and the tag are what it shares with
        // the one that was added.
        QuenzarSDK::RemoveListener(event, DataCallback::Make(*subscription.owner, nullptr, subscription.tag));
    } catch (const std::exception&) {
        // The facade has logged that the event has no chain; nothing else is left to remove.
    }
}

void QuenzarSdkBridge::TrackLevelStart() {
    QuenzarSDK::TrackLevelStart();
}

void QuenzarSdkBridge::TrackLevelEnd() {
    QuenzarSDK::TrackLevelEnd();
}

void QuenzarSdkBridge::SendAnalyticEvent(std::string_view name, const AnalyticParameters& parameters,
                                         bool withGameProgress) {
    auto values = std::make_shared<Dictionary>();
    for (const auto& [key, value] : parameters) {
        values->Set(key, ToValue(value));
    }
    // Stays null unless game progress is asked for, so the facade gets no options rather than an
    // empty set.
    std::shared_ptr<Dictionary> options;
    if (withGameProgress) {
        options = std::make_shared<Dictionary>();
        options->Set("WithGameProgress", true);
    }
    QuenzarSDK::SendAnalyticEvent(name, values, options);
}

void QuenzarSdkBridge::ShowInterstitialAd() {
    QuenzarSDK::ShowInterstitialAd();
}

bool QuenzarSdkBridge::IsRewardedAdReady() {
    return QuenzarSDK::IsRewardedAdReady();
}

void QuenzarSdkBridge::ShowRewardedAd(const std::string& placement) {
    QuenzarSDK::ShowRewardedAd(placement);
}

void QuenzarSdkBridge::SetActiveCamera(jv::Camera* camera) {
    // A null camera is sent as an empty Value, not as a Value that holds a null pointer.
    QuenzarSDK::SetActiveCamera(camera ? Value(camera) : Value());
}

// The facade answers with text; an empty answer counts as no value.
std::optional<std::string> QuenzarSdkBridge::RemoteString(std::string_view key, std::optional<std::string> fallback) {
    // Without a fallback the facade is given "", so an empty answer then becomes nullopt. With a
    // fallback, the answer is returned as it is, even when empty.
    std::string value = QuenzarSDK::RC_GetString(key, fallback.value_or(""));
    if (value.empty() && !fallback) {
        return std::nullopt;
    }
    return value;
}

bool QuenzarSdkBridge::RemoteBool(std::string_view key, bool fallback) {
    return QuenzarSDK::RC_GetBool(key, fallback);
}

float QuenzarSdkBridge::RemoteFloat(std::string_view key, float fallback) {
    return QuenzarSDK::RC_GetFloat(key, fallback);
}

BusListenerId QuenzarSdkBridge::AddNoDataListener(std::string_view event, const jv::Owner& owner, Action listener) {
    const BusListenerId id = ++_nextId;
    const auto tag = static_cast<std::uintptr_t>(id);
    QuenzarSDK::AddListener(event, NoArgCallback::Make(owner, std::move(listener), tag));
    _subscriptions[id] = {&owner, tag};
    return id;
}

void QuenzarSdkBridge::DoIfOrWhenOccured(std::string_view event, const jv::Owner& owner, Action action) {
    // No id is taken and no subscription stored, so RemoveListener cannot cancel this action.
    QuenzarSDK::DoIfOrWhenOccured(event, NoArgCallback::Make(owner, std::move(action)));
}

void QuenzarSdkBridge::DoConsentRequiringAction(Action action) {
    QuenzarSDK::DoConsentRequiringAction(std::move(action));
}

}  // namespace MiniGameSystem
