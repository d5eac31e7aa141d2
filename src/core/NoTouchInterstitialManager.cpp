/*
 * Passes two gates in turn, remote configuration and then consent, before it ties the controller
 * to the level session events. Until RCCallback has found the switch on, level starts and
 * completions do not reach the controller.
 */
#include "core/NoTouchInterstitialManager.h"

#include "core/LevelManager.h"
#include "core/SdkBridge.h"

namespace MiniGameSystem {

void NoTouchInterstitialManager::OnCreate() {
    _instance = this;
    Initialize();
}

void NoTouchInterstitialManager::Initialize() {
    jv::Ref<NoTouchInterstitialManager> self(this);
    SdkBridge::Current().DoIfOrWhenOccured(kRemoteConfigFetchedEvent, *this, [self] {
        SdkBridge::Current().DoConsentRequiringAction([self] {
            // The consent answer may come after this call has returned, so the Ref is tested
            // before the component is used.
            if (self) {
                self->RCCallback();
            }
        });
    });
}

void NoTouchInterstitialManager::RCCallback() {
    if (!SdkBridge::Current().RemoteBool("NoTouchInterstitialEnabled", false)) {
        return;
    }
    // A session already under way raised its start before the subscription below, so it is caught
    // up with here.
    if (LevelManager::Session().HasSession() && _controller) {
        _controller->Enable();
    }
    LevelManager::LevelSessionStarted.Subscribe(this, &NoTouchInterstitialManager::OnLevelSessionStarted);
    LevelManager::LevelSessionCompleted.Subscribe(*this,
                                                  [this](const LevelCompletionPayload&) { OnLevelSessionCompleted(); });
}

void NoTouchInterstitialManager::OnLevelSessionStarted() {
    if (_controller) {
        _controller->Enable();
    }
}

void NoTouchInterstitialManager::OnLevelSessionCompleted() {
    if (_controller) {
        _controller->Disable();
    }
}

void NoTouchInterstitialManager::ChangeWaitTime(float time) {
    if (_controller) {
        _controller->NewAnimWaitTime(time);
    }
}

}  // namespace MiniGameSystem
