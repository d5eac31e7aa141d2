#pragma once
// The timing phase of the swing: a marker sweeps back and forth along a horizontal track until a tap stops
// it, then a second marker along a vertical track until a second tap. Each stop scores an accuracy of 1 in
// the middle of its track falling to 0 at either end; the mean of the two is the swing's accuracy. Each
// marker's background is tinted from red (0) to green (1) as it moves.
//
// Entering plays "Enter"; the sweep starts only at StartLoop (the entry's end), so taps before it are
// ignored. After the second tap the indicator plays "Exit" and raises OnComplete 0.3 s later.

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace jv {
class Animator;
class Graphic;
class RectTransform;
}  // namespace jv

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

class SledgeHammerFeedbackController;

struct AccuracyIndicatorSettings {
    jv::Animator* animator = nullptr;  // "Enter", "Exit"
    jv::RectTransform* punchAccuracyX = nullptr;
    jv::RectTransform* punchAccuracyY = nullptr;
    jv::Graphic* punchIconBGX = nullptr;
    jv::Graphic* punchIconBGY = nullptr;
    float xMin = -300.0f;  // the tracks' ends, anchored canvas units
    float xMax = 300.0f;
    float yMin = -300.0f;
    float yMax = 300.0f;
};

class SledgeHammerAccuracyIndicator : public jv::Component {
public:
    enum class AccuracyState { AccuracyX = 0, AccuracyY = 1 };

    static constexpr float kCompleteDelaySeconds = 0.3f;
    static constexpr float kAwesomeFrom = 0.9f;

    explicit SledgeHammerAccuracyIndicator(AccuracyIndicatorSettings settings) : _settings(settings) {}

    jv::Event<> OnComplete;

    // 1 in the middle of [min, max], 0 at either end.
    static float Accuracy(float position, float min, float max);

    void Initialize(float speed, SledgeHammerFeedbackController* feedbackController);
    void Activate();
    void StartLoop();
    void OnTap(const jv::PointerEvent& data);
    void Feedback(float accuracy);

    bool IsEnabled() const { return _enabled; }
    AccuracyState State() const { return _accuracyState; }
    float AccX() const { return _accX; }
    float AccY() const { return _accY; }
    float TotalAccuracy() const { return _totalAccuracy; }
    float Speed() const { return _speed; }

private:
    void LoopCurrentState();
    void Sweep(jv::RectTransform& marker, int axis, float min, float max, float& accuracy, jv::Graphic* background);
    float MeasureX() const;
    float MeasureY() const;
    void Deactivate();

    AccuracyIndicatorSettings _settings;
    bool _enabled = false;
    float _speed = 1.0f;  // seconds of one sweep
    float _accX = 0.0f;
    float _accY = 0.0f;
    float _totalAccuracy = 0.0f;
    AccuracyState _accuracyState = AccuracyState::AccuracyX;
    SledgeHammerFeedbackController* _feedbackController = nullptr;
    jv::TweenId _sweep = 0;
};

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
