/*
 * Counts a time limit down frame by frame and shows it as text and a bar fill. Initialize stores
 * the limit, the callback and the format; StartTimer only raises a flag, and time is taken off in
 * OnFrame alone. While time is left OnFrame calls CountDown, otherwise Complete, and both write
 * the text through SetRemainingTime.
 */
#include "components/CountdownTimerBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UseReadyComponents {

constexpr int kSecondsPerMinute = 60;

void CountdownTimerBehaviour::Initialize(float timeLimitInSeconds, std::function<void()> onTimeComplete,
                                         TimerType timerType) {
    _onTimeComplete = std::move(onTimeComplete);
    _timerType = timerType;
    if (_settings.warningAnimator) {
        _settings.warningAnimator->SetEnabled(false);
    }
    _remainingTime = timeLimitInSeconds;
    _timeLimit = timeLimitInSeconds;
    if (_settings.circularBar) {
        _settings.circularBar->fillAmount = 1.0f;
    }
    SetRemainingTime();
}

void CountdownTimerBehaviour::StartTimer(const std::function<void()>& onTimerStarted) {
    _complete = false;
    _startCount = true;
    if (onTimerStarted) {
        onTimerStarted();
    }
}

void CountdownTimerBehaviour::StopTimer(const std::function<void()>& onTimerStopped) {
    _startCount = false;
    if (onTimerStopped) {
        onTimerStopped();
    }
}

void CountdownTimerBehaviour::ShowTimer() {
    if (_settings.canvasGroup) {
        _settings.canvasGroup->alpha = 1.0f;
    }
}

void CountdownTimerBehaviour::HideTimer() {
    if (_settings.canvasGroup) {
        _settings.canvasGroup->alpha = 0.0f;
    }
}

void CountdownTimerBehaviour::OnFrame() {
    if (!_startCount) {
        return;
    }
    if (_remainingTime > 0.0f) {
        CountDown();
    } else {
        Complete();
    }
}

void CountdownTimerBehaviour::CountDown() {
    jv::Animator* warning = _settings.warningAnimator;
    // The check uses the time left before this frame is taken off, and Enabled() keeps the
    // animator from being switched on again every frame.
    if (warning && !warning->Enabled() && _remainingTime <= _settings.startWarningAnimWhenTimeLeft) {
        warning->SetEnabled(true);
    }
    _remainingTime -= jv::Time::Delta();
    if (_settings.circularBar && _timeLimit > 0.0f) {
        // The last step can overshoot zero, so the fill is clamped: 0.01 s left and a 0.02 s frame
        // give 0, not a negative fraction. A limit of 0 skips the division.
        _settings.circularBar->fillAmount = std::max(_remainingTime, 0.0f) / _timeLimit;
    }
    SetRemainingTime();
}

void CountdownTimerBehaviour::Complete() {
    _remainingTime = 0.0f;
    SetRemainingTime();
    _complete = true;
    _startCount = false;
    // The flags are settled first, so a callback that calls StartTimer keeps its restart and one
    // that reads IsComplete gets true.
    if (_onTimeComplete) {
        _onTimeComplete();
    }
}

void CountdownTimerBehaviour::SetRemainingTime() {
    if (_settings.timerText) {
        _settings.timerText->SetText(Format(_remainingTime, _timerType));
    }
}

std::string CountdownTimerBehaviour::Format(float seconds, TimerType timerType) {
    const float left = std::max(seconds, 0.0f);
    switch (timerType) {
        case TimerType::SecondsOnly:
            // The cast drops the fraction, so 9.9 shows as 9.
            return fmt::format("{}", static_cast<int>(left));
        case TimerType::SecondAndMilli:
            // Width 5 counts the point and both decimals, so 7.5 becomes 07.50 after the leading
            // space.
            return fmt::format(" {:05.2f}", left);
        case TimerType::MinuteAndSec:
        default: {
            // Rounding before the split carries into the minutes: 59.6 becomes 60 and shows 01:00.
            const int whole = static_cast<int>(std::nearbyint(left));  // ties to even
            return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
        }
    }
}

}  // namespace UseReadyComponents
