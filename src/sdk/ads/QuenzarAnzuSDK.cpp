/*
 * Holds the in-game ads client and starts it once Unity_OnStart has occurred and consent-requiring
 * actions may run. Binder also ties the camera and statistics queries to the wrapper, which passes
 * them on only when a client is set. SetClient has to come before the start, because Initialize
 * without a client just stores its arguments and leaves Initialized false.
 */
#include "sdk/ads/QuenzarAnzuSDK.h"

#include "sdk/config/SDKConfig.h"
#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SDKConstants.h"
#include "sdk/data/UserData.h"

namespace com::quenzar::sdk {
namespace {

constexpr int kLogLevel = 4;
constexpr int kDebugLogLevel = 0;

struct WrapperState {
    std::shared_ptr<InGameAdsClient> client;
    std::string appId;
    std::string appKey;
    bool debug = false;
    bool initialized = false;
};

// Built on first use, so the state exists no matter when a caller first reaches it.
WrapperState& State() {
    static WrapperState state;
    return state;
}

void InitializeAnzu() {
    // The consent choice is handed over before the client starts; when none has been saved it
    // counts as refused.
    if (State().client) {
        State().client->SetPrivacyConsent(UserData::Load<bool>(SDKConstants::UserDataKeys::USER_CONSENT, false));
    }
    const std::string appId = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ANZU_APP_ID_ANDROID, "");
    const std::string appKey = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ANZU_APP_KEY_ANDROID, "");
    if (appId.empty() || appKey.empty()) {
        return;  // in-game advertising stays off, silently
    }
    AnzuWrapper::Initialize(appId, appKey, false);
}

}  // namespace

void AnzuWrapper::SetClient(std::shared_ptr<InGameAdsClient> client) {
    State().client = std::move(client);
}

void AnzuWrapper::Initialize(const std::string& appId, const std::string& appKey, bool debug) {
    WrapperState& state = State();
    state.appId = appId;
    state.appKey = appKey;
    state.debug = debug;
    if (!state.client) {
        return;
    }
    // A debug start uses log level 0 and a normal one level 4; InitializeAnzu asks for the normal
    // one.
    state.client->Initialize({.appKey = appKey, .appId = appId, .logLevel = debug ? kDebugLogLevel : kLogLevel});
    state.initialized = true;
}

void AnzuWrapper::ChangeCam(const Value& camera) {
    if (State().client) {
        State().client->SetManualCamera(camera);
    }
}

void AnzuWrapper::ToggleStats(const Value& surfaces, bool on) {
    if (State().client) {
        State().client->ToggleStats(surfaces, on);
    }
}

bool AnzuWrapper::Initialized() {
    return State().initialized;
}

void AnzuWrapper::ResetForTests() {
    State() = WrapperState{};
}

void QuenzarAnzuSDK::Binder() {
    QuenzarSDK::FunctionBinder::Bind("MediationQ_InGameAds_SetActiveCamera",
                                     [](const Value& camera) { AnzuWrapper::ChangeCam(camera); });
    QuenzarSDK::FunctionBinder::Bind(
        "MediationQ_InGameAds_ToggleDebugStats",
        [](const Value& surfaces, const Value& on) { AnzuWrapper::ToggleStats(surfaces, ToBool(on)); });
    static const int tag = 0;
    QuenzarSDK::DoIfOrWhenOccured(
        "Unity_OnStart", NoArgCallback::Make(&tag, [] { QuenzarSDK::DoConsentRequiringAction(InitializeAnzu); }));
}

}  // namespace com::quenzar::sdk
