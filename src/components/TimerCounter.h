#pragma once
// A countdown on the physics step: STOP -> RUN (-> PAUSE -> RUN) -> STOP, by its operations or when the
// time runs out. While running it reports the elapsed fraction every step, the time left (rounded, ties to
// even) whenever it has moved a whole second since the last report, and calls the end function once the
// time left falls below 0, leaving the counter stopped and full again. `step` scales its speed.

#include <functional>

#include "engine/scene/Component.h"

namespace VirtualKeyboard {

enum class CounterState { RUN = 0, STOP = 1, PAUSE = 2 };

using EndTimer = std::function<void()>;
using EndEverySeconds = std::function<void(int secs)>;
using UpdatingPercentage = std::function<void(float percent)>;

class TimerCounter : public jv::Component {
public:
    CounterState currentState = CounterState::STOP;
    float step = 1.0f;
    float maxTimer = 0.0f;
    float timer = 0.0f;
    float preTimer = 0.0f;

    void StartTimer(float _maxTimer, EndTimer endFunc);
    void StartTimerUpdateSeconds(float _maxTimer, EndTimer endFunc, EndEverySeconds endSecs);
    void StartTimerUpdatePercentage(float _maxTimer, EndTimer endFunc, UpdatingPercentage updatingFunc);
    void StopTimer();
    void PauseTimer();
    void ContinueTimer();
    CounterState CurrentState() const { return currentState; }

    // One physics step of `seconds`; the physics-step callback calls it.
    void Step(float seconds);

protected:
    void OnPhysicsStep() override;

private:
    void Start(float time, EndTimer endFunc, EndEverySeconds endSecs, UpdatingPercentage updatingFunc);

    EndTimer _endTimerFunction;
    EndEverySeconds _endEverySeconds;
    UpdatingPercentage _updating;
};

}  // namespace VirtualKeyboard
