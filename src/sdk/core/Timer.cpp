/*
 * Counts down on unscaled time, driven by the bus: Start records the time and subscribes, the
 * frame event then runs FrameCheck, and that ends the subscription and calls the completion
 * callbacks. The background events open and close a stop that ElapsedTime subtracts. A
 * process-wide background flag, kept by TrackBackground's listeners, is shared by all timers and
 * tells Start whether to open a stop at once. TrackBackground therefore has to run before a timer
 * is started in the background.
 */
#include "sdk/core/Timer.h"

#include <memory>

#include "sdk/core/QuenzarSDK.h"
#include "sdk/core/SdkTime.h"

namespace com::quenzar::sdk {
namespace {

bool& BackgroundFlag() {
    static bool inBackground = false;
    return inBackground;
}

float Now() {
    return static_cast<float>(SdkTime::UnscaledTime());
}

void GoBackground() {
    BackgroundFlag() = true;
}
void GoForeground() {
    BackgroundFlag() = false;
}

}  // namespace

Timer::~Timer() {
    try {
        Unsubscribe();
    } catch (...) {
        // The bus was reset under the timer (tests): nothing is left to remove.
    }
}

void Timer::TrackBackground() {
    BackgroundFlag() = false;
    QuenzarSDK::AddListener("BGHANDLE_OnBackground", NoArgCallback::Of(&GoBackground));
    QuenzarSDK::AddListener("BGHANDLE_OnForeground", NoArgCallback::Of(&GoForeground));
}

bool Timer::InBackground() {
    return BackgroundFlag();
}

void Timer::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    QuenzarSDK::AddListener("Unity_OnUpdate", NoArgCallback::Of(this, &Timer::FrameCheck));
    QuenzarSDK::AddListener("BGHANDLE_OnBackground", NoArgCallback::Of(this, &Timer::OnBackground));
    QuenzarSDK::AddListener("BGHANDLE_OnForeground", NoArgCallback::Of(this, &Timer::OnForeground));
}

void Timer::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    QuenzarSDK::RemoveListener("Unity_OnUpdate", NoArgCallback::Of(this, &Timer::FrameCheck));
    QuenzarSDK::RemoveListener("BGHANDLE_OnBackground", NoArgCallback::Of(this, &Timer::OnBackground));
    QuenzarSDK::RemoveListener("BGHANDLE_OnForeground", NoArgCallback::Of(this, &Timer::OnForeground));
}

void Timer::ClearStops() {
    _stopTimestamp.reset();
    _totalStopDuration = 0;
    _isDone = false;
}

Timer& Timer::Start() {
    _startTime = Now();
    // Started in the background: the time until the return is left out, the time before is not counted.
    if (InBackground() && !_stopTimestamp) {
        _stopTimestamp = _startTime;
    }
    Subscribe();
    return *this;
}

// Start alone leaves the stop total and the done flag as they are, so they are cleared first for a
// count from zero.
Timer& Timer::Restart() {
    ClearStops();
    return Start();
}

Timer& Timer::Reset() {
    ClearStops();
    return *this;
}

Timer& Timer::PauseTimer() {
    if (_isPaused) {
        return *this;
    }
    // Has to come before _isPaused is set: from then on ElapsedTime returns _pausedElapsed itself.
    _pausedElapsed = ElapsedTime();
    _totalStopDuration = 0;
    _isPaused = true;
    Unsubscribe();
    return *this;
}

Timer& Timer::ResumeTimer() {
    if (!_isPaused) {
        return *this;
    }
    _isPaused = false;
    // Moves the start back by the time already counted: paused at 4 s and resumed at clock 100,
    // the start becomes 96 and the elapsed time goes on from 4.
    _startTime = Now() - _pausedElapsed;
    Subscribe();
    return *this;
}

Timer& Timer::AlterDuration(float duration) {
    _duration = duration;
    // A finished timer given a longer duration runs again without a new start: altered from 5 to 8
    // at 6 s elapsed, it has 2 s left. With a duration already passed, a running timer ends at its
    // next frame check and a finished one stays done.
    if (duration > ElapsedTime()) {
        if (!_isPaused) {
            Subscribe();
        }
        _isDone = false;
    }
    return *this;
}

Timer& Timer::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

Timer& Timer::SetOnComplete(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

Timer& Timer::SetOnCompleteBool(std::function<bool()> onComplete) {
    _onCompleteBool = std::move(onComplete);
    return *this;
}

Timer& Timer::RetryOnFail(bool retry) {
    _retryOnFail = retry;
    return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> intervals) {
    _retryOnFail = true;
    _retryIntervals = std::move(intervals);
    return *this;
}

float Timer::ElapsedTime() const {
    if (_isPaused) {
        return _pausedElapsed;
    }
    float stopped = _totalStopDuration;
    if (_stopTimestamp) {
        stopped += Now() - *_stopTimestamp;  // still in the background: that time does not count either
    }
    // Started at 10 with 3 s in the background, the clock at 20 gives 7.
    return Now() - _startTime - stopped;
}

void Timer::OnBackground() {
    if (!_stopTimestamp) {
        _stopTimestamp = Now();
    }
}

void Timer::OnForeground() {
    if (_stopTimestamp) {
        _totalStopDuration += Now() - *_stopTimestamp;
        _stopTimestamp.reset();
    }
}

void Timer::FrameCheck() {
    if (_isDone || ElapsedTime() < _duration) {
        return;
    }
    // Done before the callbacks run, so one that calls Restart keeps its new subscription.
    Unsubscribe();
    _isDone = true;
    if (_onComplete) {
        _onComplete();
    }
    if (!_retryOnFail || !_onCompleteBool || _onCompleteBool()) {
        return;
    }
    if (!_retryIntervals.empty()) {
        _retryCount = (_retryCount + 1) % static_cast<int>(_retryIntervals.size());
        _duration = static_cast<float>(_retryIntervals[_retryCount]);
    }
    ClearStops();
    Start();
}

namespace {

std::vector<std::unique_ptr<Timer>>& TimerCache() {
    static std::vector<std::unique_ptr<Timer>> cache;
    return cache;
}

}  // namespace

Timer& Timer::Create(float duration) {
    // The cache owns the timer through a pointer, so the returned reference stays valid when the
    // vector grows.
    TimerCache().push_back(std::make_unique<Timer>(duration));
    return TimerCache().back()->Start();
}

std::size_t Timer::CacheSize() {
    return TimerCache().size();
}

}  // namespace com::quenzar::sdk
