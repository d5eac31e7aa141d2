#pragma once
// The balloon's fill bar on the mini-game's canvas. Its fill (0..1) is the balloon's: while changing it
// moves by `changeValue` every frame (a per-frame step, at the target 60 frames a second), drives the
// balloon's inflation, colours the bar by the gradient and tells the animator "Danger" or "Idle" as it
// crosses the lower limit. At 0 it stops (OnZeroReached); at the upper limit the balloon bursts: the bar
// stops for good, the inflation runs to 1 in 0.2 s, then OnMaxLimitReached.
//
// Serving needs lowerLimit <= fill < upperLimit. A continuous haptic runs while the fill changes.

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace jv {
class Animator;
class Image;
}  // namespace jv

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

class BalloonPump_BalloonBehaviour;

struct GradientKey {
    float time = 0.0f;  // fill, 0..1
    jv::Colour colour{1.0f};
};

// Colour by fill: keys in rising order, straight blends between them.
struct ColourGradient {
    std::vector<GradientKey> keys;
    jv::Colour Evaluate(float time) const;
};

struct BarSettings {
    jv::Animator* animator = nullptr;  // triggers "Enter", "Exit", "Danger", "Idle"
    jv::Image* fillBarImage = nullptr;
    jv::Image* shadow = nullptr;  // glow whose colour follows the bar's
    ColourGradient gradient;
    float upperLimit = 0.9f;                   // fill at which the balloon bursts; below 1
    float lowerLimit = 0.7f;                   // lowest fill that serves; also where the danger zone begins
    jv::Image* balloonSpriteParent = nullptr;  // shows the current balloon's icon
};

class BalloonPumpUIBarController : public jv::Component {
public:
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kHapticIntensity = 0.25f;
    static constexpr float kHapticSeconds = 99.0f;

    explicit BalloonPumpUIBarController(BarSettings settings) : _settings(std::move(settings)) {}

    jv::Event<> OnMaxLimitReached;
    jv::Event<> OnZeroReached;

    void Initialize(BalloonPump_BalloonBehaviour& balloonBehaviour);
    void SetChangeValue(float changeValue);
    void Stop();
    void Reset();
    void Exit();
    void Dispose() { StopHaptic(); }
    bool IsFillValueOK() const;

    float Fill() const;
    float LowerLimit() const { return _settings.lowerLimit; }
    float UpperLimit() const { return _settings.upperLimit; }

protected:
    void OnFrame() override;

private:
    void SetFill(float fill);
    void ShowColour(float fill);
    void UpdateDangerZone(float fill);
    void Burst();
    void StopHaptic();
    void Trigger(const char* name);

    BarSettings _settings;
    bool _isValueChanging = false;
    bool _failed = false;
    float _changeValue = 0.0f;
    BalloonPump_BalloonBehaviour* _currentBalloon = nullptr;
    bool _isOnDangerZone = false;
    bool _isOpen = false;
    bool _isContinousPlaying = false;
};

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
