#pragma once
// A countdown shown as text, optionally with a radial ring of the time left and a warning animation near
// the end, that calls back once when the time is up.
//
// States: idle (after Initialize or StopTimer), running (after StartTimer), complete (time ran out). Each
// running frame takes the frame's game time off the time left and writes it; the frame after the time
// left has reached 0 sets it to exactly 0 and calls back. Initialize may come at any time and neither
// starts nor stops the count; StartTimer from complete calls back again in the next frame.
//
// The display never shows a negative time, and minutes and seconds are rounded together, so the
// minute display never reads ":60".

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace jv {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace jv

namespace UseReadyComponents {

enum class TimerType { MinuteAndSec = 0, SecondsOnly = 1, SecondAndMilli = 2 };

struct CountdownTimerSettings {
    jv::Image* circularBar = nullptr;           // radial ring of the fraction of time left; none when null
    jv::Text* timerText = nullptr;              // where the time is written
    jv::Animator* warningAnimator = nullptr;    // enabled while the warning plays; none when null
    float startWarningAnimWhenTimeLeft = 0.0f;  // seconds left at which the warning starts
    jv::CanvasGroup* canvasGroup = nullptr;     // shows and hides the whole timer; may be null
};

class CountdownTimerBehaviour : public jv::Component {
public:
    explicit CountdownTimerBehaviour(CountdownTimerSettings settings) : _settings(settings) {}

    void Initialize(float timeLimitInSeconds, std::function<void()> onTimeComplete, TimerType timerType);
    void StartTimer(const std::function<void()>& onTimerStarted = {});
    void StopTimer(const std::function<void()>& onTimerStopped = {});
    void ShowTimer();
    void HideTimer();
    void SetRemainingTime();

    float RemainingTime() const { return _remainingTime; }
    bool IsRunning() const { return _startCount; }
    bool IsComplete() const { return _complete; }

    // The text of `seconds` left in a format.
    static std::string Format(float seconds, TimerType timerType);

protected:
    void OnFrame() override;

private:
    void CountDown();
    void Complete();

    CountdownTimerSettings _settings;
    float _remainingTime = 0.0f;
    float _timeLimit = 0.0f;
    bool _complete = false;
    bool _startCount = false;
    TimerType _timerType = TimerType::SecondsOnly;
    std::function<void()> _onTimeComplete;
};

}  // namespace UseReadyComponents
