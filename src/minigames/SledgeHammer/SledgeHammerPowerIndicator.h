#pragma once
// The power phase of the swing: every tap adds to a bar that drains by itself each frame, within the
// countdown. The bar's animation float "Time" shows the fill as of the last frame, and that value is the
// power the strike uses. The progress bar follows the best fill reached, so it never goes back. A bar
// seen full (0.99 or more) at a tap ends the phase: "Exit" plays and OnComplete follows 0.1 s later.
//
// Taps count only once StartTimer has run (at the end of the indicator's entry), which also starts the
// countdown. The character's fire grows with the fill.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace jv {
class Animator;
}

namespace UseReadyComponents {
class CountdownTimerBehaviour;
}

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

struct PowerIndicatorSettings {
    jv::Animator* fillBarAnimator = nullptr;  // float "Time": the bar's fill
    jv::Animator* mainAnimator = nullptr;     // "Enter", "Exit"
    jv::Animator* tapTapAnimator = nullptr;   // the tapping prompt: "Enter", "Exit"
};

class SledgeHammerPowerIndicator : public jv::Component {
public:
    static constexpr const char* kTime = "Time";
    static constexpr float kFullFill = 0.99f;
    static constexpr float kCompleteDelaySeconds = 0.1f;

    explicit SledgeHammerPowerIndicator(PowerIndicatorSettings settings) : _settings(settings) {}

    jv::Event<> OnComplete;

    void Initialize(float increaseAmount, float decreaseAmount, UseReadyComponents::CountdownTimerBehaviour* timer,
                    jv::Object* fireParent);
    void Enter();
    void StartTimer();
    void OnTap(const jv::PointerEvent& data);
    void Deactivate();

    bool IsEnabled() const { return _enabled; }
    float CurrentFill() const { return _currentFillAmount; }
    float MaxFill() const { return _maxFillAmount; }
    // The power the strike uses: the bar as it was shown in the last frame.
    float Power() const;

protected:
    void OnFrame() override;

private:
    void SetBarTime(float time);

    PowerIndicatorSettings _settings;
    bool _enabled = false;
    float _currentFillAmount = 0.0f;
    float _increaseAmount = 0.0f;
    float _decreaseAmount = 0.0f;
    float _maxFillAmount = 0.0f;
    UseReadyComponents::CountdownTimerBehaviour* _timer = nullptr;
    jv::Object* _fireParent = nullptr;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
