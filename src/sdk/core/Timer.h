#pragma once
// The SDK's countdown on unscaled time that leaves out time spent in the background.
//
// Elapsed = now − start − background time since that start. While running, a timer holds one
// subscription to each of "Unity_OnUpdate" (its frame check), "BGHANDLE_OnBackground" and
// "BGHANDLE_OnForeground"; it never adds a second one and removes only those it holds. A timer started
// while the application is in the background counts from the moment it returns. Completion runs on a
// frame check, never inside Start. A timer that is destroyed stops counting.

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"

namespace com::quenzar::sdk {

class Timer : public jv::Owner {
public:
    Timer() = default;
    explicit Timer(float duration) : _duration(duration) {}
    ~Timer() override;

    // Start-up hook (after the code is loaded): follows the application's background state, so that
    // a timer started in the background knows it.
    static void TrackBackground();
    static bool InBackground();

    // A timer kept by the SDK for the rest of the process, started at once.
    static Timer& Create(float duration = 0);
    static std::size_t CacheSize();

    Timer& Start();
    Timer& Restart();
    Timer& Reset();
    Timer& PauseTimer();
    Timer& ResumeTimer();
    Timer& AlterDuration(float duration);
    Timer& SetDuration(float duration);
    Timer& SetOnComplete(std::function<void()> onComplete);
    Timer& SetOnCompleteBool(std::function<bool()> onComplete);
    Timer& RetryOnFail(bool retry = true);
    Timer& SetRetryDurationsOnFail(std::vector<int> intervals);

    bool IsDone() const { return _isDone; }
    bool IsPaused() const { return _isPaused; }
    float Duration() const { return _duration; }
    float ElapsedTime() const;
    float Elapsed() const { return ElapsedTime(); }

private:
    void Subscribe();
    void Unsubscribe();
    void ClearStops();
    void FrameCheck();
    void OnBackground();
    void OnForeground();

    float _duration = 0;
    float _startTime = 0;
    std::optional<float> _stopTimestamp;  // set while in the background since the last start
    float _totalStopDuration = 0;
    float _pausedElapsed = 0;
    std::vector<int> _retryIntervals;
    int _retryCount = 0;
    bool _isDone = false;
    bool _retryOnFail = false;
    bool _isPaused = false;
    bool _subscribed = false;
    std::function<void()> _onComplete;
    std::function<bool()> _onCompleteBool;
};

}  // namespace com::quenzar::sdk
