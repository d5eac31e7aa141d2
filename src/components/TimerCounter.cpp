/*
 * Counts time down in Step and calls back on the way. The three public start methods pass their
 * callbacks to Start, with null for those they do not use, and currentState decides whether a step
 * counts, waits or refills. Step works on timer, while preTimer remembers the time left at the
 * last whole-second report.
 */
#include "components/TimerCounter.h"

#include <cmath>

#include "engine/time/Time.h"

namespace VirtualKeyboard {

void TimerCounter::Start(float time, EndTimer endFunc, EndEverySeconds endSecs, UpdatingPercentage updatingFunc) {
    maxTimer = time;
    timer = time;
    // Starting puts the speed back to 1, so a caller that wants another speed sets step
    // afterwards.
    step = 1.0f;
    _endTimerFunction = std::move(endFunc);
    _endEverySeconds = std::move(endSecs);
    _updating = std::move(updatingFunc);
    currentState = CounterState::RUN;
}

void TimerCounter::StartTimer(float _maxTimer, EndTimer endFunc) {
    Start(_maxTimer, std::move(endFunc), nullptr, nullptr);
}

void TimerCounter::StartTimerUpdateSeconds(float _maxTimer, EndTimer endFunc, EndEverySeconds endSecs) {
    Start(_maxTimer, std::move(endFunc), std::move(endSecs), nullptr);
}

void TimerCounter::StartTimerUpdatePercentage(float _maxTimer, EndTimer endFunc, UpdatingPercentage updatingFunc) {
    Start(_maxTimer, std::move(endFunc), nullptr, std::move(updatingFunc));
}

void TimerCounter::StopTimer() {
    currentState = CounterState::STOP;
    // Dropping the end function means that a count cut short does not report that it ran out.
    _endTimerFunction = nullptr;
    _endEverySeconds = nullptr;
}

void TimerCounter::PauseTimer() {
    // Pausing a stopped counter does nothing, so a later ContinueTimer cannot set it running.
    if (currentState == CounterState::RUN) {
        currentState = CounterState::PAUSE;
    }
}

void TimerCounter::ContinueTimer() {
    if (currentState == CounterState::PAUSE) {
        currentState = CounterState::RUN;
    }
}

void TimerCounter::OnPhysicsStep() {
    Step(jv::Time::Delta());
}

void TimerCounter::Step(float seconds) {
    if (currentState == CounterState::STOP) {
        timer = maxTimer;
        preTimer = maxTimer;
        return;
    }
    if (currentState == CounterState::PAUSE) {
        return;
    }
    timer -= seconds * step;
    if (_updating) {
        // A zero-length count is complete at once rather than dividing by zero.
        _updating(maxTimer > 0.0f ? 1.0f - timer / maxTimer : 1.0f);
    }
    // Measured from the last report, not from whole numbers: with preTimer at 10, a time left of
    // 8.98 is reported as 9, and the next report waits for 7.98 or less.
    if (std::fabs(timer - preTimer) >= 1.0f) {
        preTimer = timer;
        if (_endEverySeconds) {
            _endEverySeconds(static_cast<int>(std::nearbyint(timer)));
        }
    }
    if (timer < 0.0f) {
        // Set before the call, so the end function finds the counter stopped and full.
        currentState = CounterState::STOP;
        timer = maxTimer;
        if (_endTimerFunction) {
            _endTimerFunction();
        }
    }
}

}  // namespace VirtualKeyboard
