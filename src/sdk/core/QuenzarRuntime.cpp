/*
 * Passes the host's frame, focus and pause calls through six invoker slots kept in one static
 * struct, and sends the awake, start and quit events by name. Initialize has to come first,
 * because the frame, focus and pause calls do nothing while their slots are empty. Start then
 * leaves a pipeline on the frame event that checks the bus for four names, sends "OnSDKReady" once
 * all are present and unbinds itself.
 */
#include "sdk/core/QuenzarRuntime.h"

#include "engine/platform/HttpClient.h"
#include "sdk/core/SdkEnvironment.h"

#include "sdk/core/Pipeline.h"
#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {
namespace {

struct Invokers {
    Invoker onUpdate;
    Invoker onLateUpdate;
    Invoker onFocusTrue;
    Invoker onFocusFalse;
    Invoker onPauseTrue;
    Invoker onPauseFalse;
};

Invokers& Bridge() {
    static Invokers invokers;
    return invokers;
}

void Call(const Invoker& invoker) {
    if (invoker) {
        invoker();
    }
}

bool Emitted(const char* name) {
    return QuenzarSDK::IsEventEmitted(name);
}

// Repeated running is needed here: a run-once pipeline would give up after the first frame if one
// of the four names were still missing.
void ArmReadyPipeline() {
    auto ready = Pipeline::Create();
    // The pipeline stores the success callback, so capturing a shared pointer there would make it
    // keep itself alive even after unbinding.
    std::weak_ptr<Pipeline> weak = ready;
    ready->AddSuccessCondition([] { return Emitted("OnMediationSdkInitializedEvent"); })
        .AddSuccessCondition([] { return Emitted("RConf_FetchingCompleted"); })
        .AddSuccessCondition([] { return Emitted("InternalAppTracking_AppTrackerInitialized"); })
        .AddSuccessCondition([] { return Emitted("Analytics_ANALYTICS_INITIALIZED"); })
        .AddSuccessCallback([weak] {
            QuenzarSDK::SendSDKEvent("OnSDKReady");
            // Without this step "OnSDKReady" would be sent again on later frames.
            if (auto pipeline = weak.lock()) {
                pipeline->UnbindEvaluationFromUnityUpdate();
            }
        })
        .SetRunRepeatedly()
        .BindEvaluationToUnityUpdate();
}

}  // namespace

void QuenzarRuntime::Initialize() {
    Invokers& bridge = Bridge();
    // Binding also marks each of these names as emitted, before any frame has run.
    QuenzarSDK::BindSDKEventInvoker("Unity_OnUpdate", bridge.onUpdate);
    QuenzarSDK::BindSDKEventInvoker("Unity_OnLateUpdate", bridge.onLateUpdate);
    QuenzarSDK::BindSDKEventInvoker("Unity_OnApplicationFocusTrue", bridge.onFocusTrue);
    QuenzarSDK::BindSDKEventInvoker("Unity_OnApplicationFocusFalse", bridge.onFocusFalse);
    QuenzarSDK::BindSDKEventInvoker("Unity_OnApplicationPauseTrue", bridge.onPauseTrue);
    QuenzarSDK::BindSDKEventInvoker("Unity_OnApplicationPauseFalse", bridge.onPauseFalse);
    QuenzarSDK::SendSDKEvent("Unity_OnAwake");
}

void QuenzarRuntime::Start() {
    QuenzarSDK::SendSDKEvent("Unity_OnStart");
    ArmReadyPipeline();
}

void QuenzarRuntime::Update() {
    Call(Bridge().onUpdate);
}
void QuenzarRuntime::LateUpdate() {
    Call(Bridge().onLateUpdate);
}
void QuenzarRuntime::ApplicationFocus(bool hasFocus) {
    Call(hasFocus ? Bridge().onFocusTrue : Bridge().onFocusFalse);
}
void QuenzarRuntime::ApplicationPause(bool paused) {
    Call(paused ? Bridge().onPauseTrue : Bridge().onPauseFalse);
}
void QuenzarRuntime::ApplicationQuit() {
    QuenzarSDK::SendSDKEvent("Unity_OnApplicationQuit");
}

void QuenzarRuntime::GetRequest(const std::string& url, std::function<void(const jv::HttpResponse&)> onComplete) {
    static const jv::Owner requests;
    jv::HttpClient* http = SdkEnvironment::Current().http;
    if (!http) {
        // The completion runs before GetRequest returns, so whatever it uses must be ready before
        // the call.
        onComplete(jv::HttpResponse{.error = jv::HttpError::Other, .message = "No HTTP client is configured"});
        return;
    }
    http->Get(requests, url, std::move(onComplete));
}

}  // namespace com::quenzar::sdk
