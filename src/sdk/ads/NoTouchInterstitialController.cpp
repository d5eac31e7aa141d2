/*
 * Chains an idle timer, a countdown and an interstitial request: StartFlow, IdleWait, Countdown,
 * RequestAd. If nothing is ready after the wait, the chain rests on _waitingForAd until a load
 * event reaches PlayAd. One routine handle holds whichever timer is running, and StopFlow ends it.
 * _canShow starts false, so no wait begins until Enable or NewAnimWaitTime sets it.
 */
#include "sdk/ads/NoTouchInterstitialController.h"

#include "engine/base/Log.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace com::quenzar::sdk {
namespace {

constexpr const char* kLoaded = "MediationInt_OnAdLoadedEvent";
constexpr const char* kDisplayed = "MediationInt_OnAdDisplayedEvent";
constexpr const char* kDisplayFailed = "MediationInt_OnAdDisplayFailedEvent";
constexpr const char* kJustBefore = "MediationInt_OnJustBeforeAdStartEvent";

}  // namespace

NoTouchInterstitialController::NoTouchInterstitialController(CountdownAnimation* animation) : _animation(animation) {
    jv::Log::Error("NoTouchInterstitialController active!");
    // A load restarts the wait, except while _waitingForAd is set: StartFlow then starts no timer,
    // and the load is left to PlayAd.
    QuenzarSDK::AddListener(kLoaded, DataCallback::Make(*this, [this](const Value&) { StartFlow(); }));
    QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(this, &NoTouchInterstitialController::Frame));
}

NoTouchInterstitialController::~NoTouchInterstitialController() {
    StopRoutine();
}

ICoroutineRunner& NoTouchInterstitialController::Runner() const {
    return QuenzarSDK::CoroutineRunner();
}

void NoTouchInterstitialController::NewAnimWaitTime(float seconds) {
    // Drops a wait still counting with the old time. With the default 3.35 second countdown, a
    // value of 5 puts the request 8.35 seconds from here if an interstitial is ready and no touch
    // comes.
    StopFlow();
    _animationStartTime = seconds;
    _canShow = true;
    StartFlow();
}

void NoTouchInterstitialController::Disable() {
    StopFlow();
    _canShow = false;
}

void NoTouchInterstitialController::Enable() {
    _canShow = true;
    StartFlow();
}

void NoTouchInterstitialController::StartFlow() {
    StopFlow();
    if (_canShow && !_waitingForAd) {
        IdleWait();
    }
}

void NoTouchInterstitialController::StopRoutine() {
    if (_routine) {
        Runner().StopCoroutine(*_routine);
        _routine.reset();
    }
}

void NoTouchInterstitialController::StopFlow() {
    StopRoutine();
    // The exit clip plays only over a running countdown clip, so StartFlow can call this from an
    // idle state without showing it.
    if (_animation && _animation->IsPlaying(ANIMATION_PLAY_STR)) {
        _animation->Play(ANIMATION_TOUCH_EXIT_STR);
    }
}

void NoTouchInterstitialController::Frame() {
    const bool touching = !TouchTrackingUtility::Touches().empty();
    // Acts only when touching starts or ends, so a held finger doesn't repeat it. With two fingers
    // down, lifting one changes nothing; lifting the second starts the wait.
    if (touching && !_interacting) {
        StopFlow();
        _interacting = true;
    } else if (!touching && _interacting) {
        StartFlow();
        _interacting = false;
    }
}

void NoTouchInterstitialController::IdleWait() {
    if (!_canShow) {
        StopFlow();
        return;
    }
    const jv::LifeId life = Life();
    _routine = Runner().DoAfterSeconds(_animationStartTime, [this, life] {
        // Has to come before any member is used: the callback holds a plain this, which dangles
        // once the controller is gone.
        if (!life.IsAlive()) {
            return;
        }
        // The finished timer's handle is cleared before Countdown stores its own; a later reset
        // would drop the new one.
        _routine.reset();
        if (QuenzarSDK::IsInterstitialAdReady()) {
            Countdown();
            return;
        }
        if (!_playAdListening) {
            QuenzarSDK::AddListener(kLoaded, DataCallback::Of(this, &NoTouchInterstitialController::PlayAd));
            _playAdListening = true;
        }
        _waitingForAd = true;
    });
}

void NoTouchInterstitialController::PlayAd(const Value&) {
    _waitingForAd = false;
    if (!_canShow) {
        // Refused: the listener goes too, or it would start a countdown at some later load.
        if (_playAdListening) {
            QuenzarSDK::RemoveListener(kLoaded, DataCallback::Of(this, &NoTouchInterstitialController::PlayAd));
            _playAdListening = false;
        }
        StopFlow();
        return;
    }
    Countdown();
}

void NoTouchInterstitialController::Countdown() {
    if (_playAdListening) {
        QuenzarSDK::RemoveListener(kLoaded, DataCallback::Of(this, &NoTouchInterstitialController::PlayAd));
        _playAdListening = false;
    }
    if (!_canShow) {
        StopFlow();
        return;
    }
    if (_animation) {
        _animation->Play(ANIMATION_PLAY_STR);
    }
    const jv::LifeId life = Life();
    _routine = Runner().DoAfterSeconds(_animationDuration, [this, life] {
        if (life.IsAlive()) {
            _routine.reset();
            RequestAd();
        }
    });
}

void NoTouchInterstitialController::RequestAd() {
    // Listening starts before the show is requested, so an early result is still heard. The flag
    // keeps a second request from adding the pair twice.
    if (!_displayListening) {
        QuenzarSDK::AddListener(kDisplayed, DataCallback::Of(this, &NoTouchInterstitialController::OnIntDisplayed));
        QuenzarSDK::AddListener(kDisplayFailed,
                                DataCallback::Of(this, &NoTouchInterstitialController::OnIntDisplayFailed));
        _displayListening = true;
    }
    bool accepted = false;
    // Acceptance means this event was raised inside the show call below. The callback writes to a
    // local by reference, so it must be removed before the method returns, and it is kept in a
    // variable to hand the same one to RemoveListener.
    const auto acceptance = NoArgCallback::Make(*this, [&accepted] { accepted = true; });
    QuenzarSDK::AddListener(kJustBefore, acceptance);
    QuenzarSDK::ShowInterstitialAdGapless(std::string(kPlacement));
    QuenzarSDK::RemoveListener(kJustBefore, acceptance);
    if (!accepted) {
        ForgetDisplayListeners();  // refused: no show of ours is coming
    }
}

void NoTouchInterstitialController::ForgetDisplayListeners() {
    if (!_displayListening) {
        return;
    }
    QuenzarSDK::RemoveListener(kDisplayed, DataCallback::Of(this, &NoTouchInterstitialController::OnIntDisplayed));
    QuenzarSDK::RemoveListener(kDisplayFailed,
                               DataCallback::Of(this, &NoTouchInterstitialController::OnIntDisplayFailed));
    _displayListening = false;
}

void NoTouchInterstitialController::OnIntDisplayed(const Value&) {
    ForgetDisplayListeners();
    QuenzarSDK::SendAnalyticEvent(AD_INT_SHOWN);
    StartFlow();
}

void NoTouchInterstitialController::OnIntDisplayFailed(const Value&) {
    // No new wait starts here; that is left to the next StartFlow, such as after a load or a
    // lifted touch.
    ForgetDisplayListeners();
}

}  // namespace com::quenzar::sdk
