#pragma once
// Shows an interstitial to a player who has stopped touching the screen: after `animationStartTime`
// seconds of game time without a touch, a countdown overlay plays for `animationDuration` seconds, then
// the gapless interstitial is requested with placement "NoTouch". Any touch stops the wait or the
// countdown (with the overlay's exit clip); lifting the last finger starts a new wait. When no
// interstitial is ready after the wait, the countdown starts at the next interstitial load.
//
// A request that is refused, or a show that fails, leaves no listener behind: a later advertisement
// shown by someone else is not taken for this one.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {

// The countdown overlay's clip player, made with the screens; may be absent.
class CountdownAnimation {
public:
    virtual ~CountdownAnimation() = default;
    virtual void Play(const std::string& clip) = 0;
    virtual bool IsPlaying(const std::string& clip) const = 0;
};

class NoTouchInterstitialController : public jv::Owner {
public:
    static constexpr const char* AD_INT_SHOWN = "AD_INT_SHOWN_NT";
    static constexpr const char* ANIMATION_PLAY_STR = "CountDownParent_Enter";
    static constexpr const char* ANIMATION_TOUCH_EXIT_STR = "CountDownParent_TouchExit";
    static constexpr const char* kPlacement = "NoTouch";

    explicit NoTouchInterstitialController(CountdownAnimation* animation = nullptr);
    ~NoTouchInterstitialController() override;

    void NewAnimWaitTime(float seconds);
    void Disable();
    void Enable();
    void OnStartedInteracting() { StopFlow(); }
    void OnStoppedInteracting() { StartFlow(); }

    float _animationStartTime = 5;     // seconds of idle play before the countdown
    float _animationDuration = 3.35f;  // seconds of countdown before the advertisement

    bool CanShow() const { return _canShow; }
    bool WaitingForAd() const { return _waitingForAd; }

private:
    void StartFlow();
    void StopFlow();
    void Frame();
    void IdleWait();
    void PlayAd(const Value&);
    void Countdown();
    void RequestAd();
    void OnIntDisplayed(const Value&);
    void OnIntDisplayFailed(const Value&);
    void ForgetDisplayListeners();
    void StopRoutine();
    ICoroutineRunner& Runner() const;

    CountdownAnimation* _animation;
    bool _canShow = false;
    bool _interacting = false;
    bool _waitingForAd = false;
    bool _playAdListening = false;
    bool _displayListening = false;
    std::optional<RoutineHandle> _routine;
};

}  // namespace com::quenzar::sdk
