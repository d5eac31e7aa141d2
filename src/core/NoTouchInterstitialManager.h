#pragma once
// Switches the SDK's idle (no-touch) interstitial on while a level runs, when the remote switch
// "NoTouchInterstitialEnabled" is on and the player has consented.
//
// Once remote configuration has arrived (at once when it already has, else at its next send and each one
// after) and consent is given, RCCallback reads the switch: off, nothing happens; on, the controller is
// enabled at once when a level is running, and from then on every level start enables it and every level
// completion disables it. A repeated remote-configuration send subscribes again, as the game always has.
// A restart raises no completion, so the controller stays enabled through it.

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace MiniGameSystem {

// What the game drives of the SDK's idle-interstitial controller.
class NoTouchInterstitialControl {
public:
    virtual ~NoTouchInterstitialControl() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void NewAnimWaitTime(float seconds) = 0;  // idle seconds before the countdown starts
};

class NoTouchInterstitialManager : public jv::Component {
public:
    explicit NoTouchInterstitialManager(NoTouchInterstitialControl* controller = nullptr) : _controller(controller) {}

    static NoTouchInterstitialManager* Instance() { return _instance.Get(); }

    void Initialize();
    void RCCallback();
    void ChangeWaitTime(float time);

protected:
    void OnCreate() override;

private:
    void OnLevelSessionStarted();
    void OnLevelSessionCompleted();

    static inline jv::Ref<NoTouchInterstitialManager> _instance;
    NoTouchInterstitialControl* _controller;
};

}  // namespace MiniGameSystem
