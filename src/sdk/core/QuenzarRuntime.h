#pragma once
// The runtime bridge: turns the host's frame, focus, pause and quit moments into SDK bus events, and
// sends "OnSDKReady" on the first frame on which mediation, remote configuration, attribution and
// analytics have all started.
//
// The host (the application's frame loop, or a test) calls Start once before the first frame, then
// Update and LateUpdate every frame (LateUpdate after all frame callbacks), and the focus, pause and
// quit moments as they happen. The frame, focus and pause events go through bound invokers: no name
// look-up per frame, and an exception in a listener reaches the host.

#include <functional>
#include <string>

namespace jv {
struct HttpResponse;
}

namespace com::quenzar::sdk {

class QuenzarRuntime {
public:
    // Start-up hook (before the first scene loads): binds the six invokers and sends "Unity_OnAwake".
    static void Initialize();

    static void Start();  // sends "Unity_OnStart" and arms the ready pipeline
    static void Update();
    static void LateUpdate();
    static void ApplicationFocus(bool hasFocus);
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();

    // An HTTP GET through the environment's client; the completion gets the finished request, failed or
    // not, on the main thread in a later frame. Without a client it fails at once.
    static void GetRequest(const std::string& url, std::function<void(const jv::HttpResponse&)> onComplete);
};

}  // namespace com::quenzar::sdk
