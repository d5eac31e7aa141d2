/*
 * Tweens one marker at a time and scores its resting position when a tap cancels the tween.
 * Initialize must run first, since it sets the sweep time and puts both markers at their minimum;
 * StartLoop then sets _enabled, which OnTap and LoopCurrentState test. A sweep that ends untouched
 * calls LoopCurrentState again, so the marker keeps moving until a tap switches the state from X
 * to Y or clears _enabled. The two scores are averaged into _totalAccuracy before OnComplete is
 * raised.
 */
#include "minigames/SledgeHammer/SledgeHammerAccuracyIndicator.h"

#include <algorithm>
#include <cmath>

#include "components/ProgressBarManager.h"
#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "minigames/SledgeHammer/SledgeHammerFeedbackController.h"

namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;
using UseReadyComponents::ProgressBar::ProgressBarManager;

namespace {

void MakeProgress(float amount) {
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(amount);
    }
}

// The clamp keeps the colour valid for a marker outside its track, and alpha is left as it was. An
// accuracy of 0.25 gives red 0.75 and green 0.25.
void Tint(jv::Graphic* background, float accuracy) {
    if (background) {
        const float a = std::clamp(accuracy, 0.0f, 1.0f);
        background->colour = jv::Colour(1.0f - a, a, 0.0f, background->colour.a);
    }
}

}  // namespace

float SledgeHammerAccuracyIndicator::Accuracy(float position, float min, float max) {
    // On a track from -300 to 300, position 150 is 0.75 of the way, 0.25 off the middle, and
    // scores 1 - 0.5 = 0.5. The ends must differ, as their distance is the divisor.
    return 1.0f - std::abs((position - min) / (max - min) - 0.5f) * 2.0f;
}

void SledgeHammerAccuracyIndicator::Initialize(float speed, SledgeHammerFeedbackController* feedbackController) {
    _speed = speed;
    _feedbackController = feedbackController;
    _accuracyState = AccuracyState::AccuracyX;
    _settings.punchAccuracyX->anchoredPosition.x = _settings.xMin;
    _settings.punchAccuracyY->anchoredPosition.y = _settings.yMin;
}

void SledgeHammerAccuracyIndicator::Activate() {
    if (_settings.animator) {
        _settings.animator->SetTrigger("Enter");
    }
}

void SledgeHammerAccuracyIndicator::StartLoop() {
    _enabled = true;
    LoopCurrentState();
}

void SledgeHammerAccuracyIndicator::LoopCurrentState() {
    if (!_enabled) {
        return;
    }
    if (_accuracyState == AccuracyState::AccuracyX) {
        Sweep(*_settings.punchAccuracyX, 0, _settings.xMin, _settings.xMax, _accX, _settings.punchIconBGX);
    } else {
        Sweep(*_settings.punchAccuracyY, 1, _settings.yMin, _settings.yMax, _accY, _settings.punchIconBGY);
    }
}

// Forward to the track's far end and back once, then again, scoring the marker at every step.
void SledgeHammerAccuracyIndicator::Sweep(jv::RectTransform& marker, int axis, float min, float max, float& accuracy,
                                          jv::Graphic* background) {
    marker.GetObject().SetActive(true);
    jv::RectTransform* moved = &marker;
    // The captured accuracy refers to _accX or _accY, so the tween writes straight into this
    // component and must not outlive it.
    const auto setter = [this, moved, axis, min, max, &accuracy, background](float value) {
        moved->anchoredPosition[axis] = value;
        accuracy = Accuracy(value, min, max);
        Tint(background, accuracy);
    };
    _sweep = jv::Tweens::Value(
                 GetObject(), [moved, axis] { return moved->anchoredPosition[axis]; }, max, _speed, setter)
                 .SetLoops(1, jv::LoopMode::PingPong)
                 .OnComplete([this] { LoopCurrentState(); })
                 .Id();
}

float SledgeHammerAccuracyIndicator::MeasureX() const {
    return Accuracy(_settings.punchAccuracyX->anchoredPosition.x, _settings.xMin, _settings.xMax);
}

float SledgeHammerAccuracyIndicator::MeasureY() const {
    return Accuracy(_settings.punchAccuracyY->anchoredPosition.y, _settings.yMin, _settings.yMax);
}

void SledgeHammerAccuracyIndicator::OnTap(const jv::PointerEvent&) {
    if (!_enabled) {
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::LightImpact);
    if (_accuracyState == AccuracyState::AccuracyX) {
        // The old sweep is cancelled first because _sweep holds a single id, which the Y sweep
        // overwrites. The X marker then rests where it was tapped, so MeasureX can still read it
        // after the Y sweep has begun.
        jv::Tweens::Cancel(_sweep);
        _accuracyState = AccuracyState::AccuracyY;
        LoopCurrentState();
        _accX = MeasureX();
        MakeProgress(1.0f);
        return;
    }
    jv::Tweens::Cancel(_sweep);
    // Clearing _enabled makes further taps during the exit do nothing. The total is computed after
    // this call, yet in time for OnComplete, which waits for the delay.
    Deactivate();
    _accY = MeasureY();
    _totalAccuracy = (_accX + _accY) * 0.5f;
    MakeProgress(2.0f);
}

void SledgeHammerAccuracyIndicator::Deactivate() {
    _enabled = false;
    if (_settings.animator) {
        _settings.animator->SetTrigger("Exit");
    }
    jv::Tweens::DelayedCall(GetObject(), kCompleteDelaySeconds, [this] { OnComplete.Raise(); });
}

void SledgeHammerAccuracyIndicator::Feedback(float accuracy) {
    if (_feedbackController) {
        const Praise praise = PraiseFor(accuracy, kAwesomeFrom);
        _feedbackController->GiveFeedback(praise.feedback, praise.colour);
    }
}

}  // namespace MiniGames::SledgeHammer_Minigame::SledgeHammerScripts
