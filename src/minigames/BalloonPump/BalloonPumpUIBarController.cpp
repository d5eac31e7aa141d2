/*
 * Moves the fill one step a frame and passes the new value to the balloon, the colours, the haptic
 * and the danger check. The fill has no field of its own: it lives in the fill image, so without
 * that image it reads as 0. SetChangeValue starts the movement, and Stop, either end of the bar or
 * a burst halts it. After a burst _failed stays set, and OnFrame then does nothing.
 */
#include "minigames/BalloonPump/BalloonPumpUIBarController.h"

#include <algorithm>

#include "core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "minigames/BalloonPump/BalloonPump_BalloonBehaviour.h"

namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts {

using MiniGameSystem::VibrationManager;

jv::Colour ColourGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return jv::Colour(1.0f);
    }
    if (time <= keys.front().time) {
        return keys.front().colour;
    }
    // Finds the first key at or past the time and blends from the key before it. With keys at 0.7
    // and 0.9, a fill of 0.8 gives (0.8 - 0.7) / 0.2 = 0.5, an even mix.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const GradientKey& a = keys[i - 1];
            const GradientKey& b = keys[i];
            return glm::mix(a.colour, b.colour, (time - a.time) / std::max(b.time - a.time, 1e-6f));
        }
    }
    return keys.back().colour;
}

void BalloonPumpUIBarController::Initialize(BalloonPump_BalloonBehaviour& balloonBehaviour) {
    _currentBalloon = &balloonBehaviour;
    if (_settings.balloonSpriteParent) {
        _settings.balloonSpriteParent->colour = balloonBehaviour.GetIconSprite();
    }
    Trigger("Enter");
    _isOpen = true;
}

void BalloonPumpUIBarController::SetChangeValue(float changeValue) {
    // The haptic starts once and keeps running when the step changes sign; OnFrame then sets its
    // strength and lets it follow the fill.
    if (!_isContinousPlaying) {
        _isContinousPlaying = true;
        VibrationManager::ContinuousHaptic(0.0f, 0.0f, kHapticSeconds, this, true);
    }
    _changeValue = changeValue;
    _isValueChanging = true;
}

void BalloonPumpUIBarController::OnFrame() {
    if (!_isValueChanging || _failed) {
        return;
    }
    const float fill = std::clamp(Fill() + _changeValue, 0.0f, 1.0f);
    SetFill(fill);
    if (_isContinousPlaying) {
        VibrationManager::UpdateContinuousHaptic(kHapticIntensity, fill, kHapticSeconds, true);
    }
    if (_currentBalloon) {
        _currentBalloon->ChangeInflateValue(fill);
    }
    ShowColour(fill);
    UpdateDangerZone(fill);
    if (fill <= 0.0f) {
        // The haptic flag also guards the event: StopHaptic clears it, so one run raises
        // OnZeroReached at most once.
        if (_isContinousPlaying) {
            StopHaptic();
            OnZeroReached.Raise();
        }
        SetFill(0.0f);
        _isValueChanging = false;
    } else if (fill >= _settings.upperLimit) {
        Burst();
    }
}

void BalloonPumpUIBarController::ShowColour(float fill) {
    const jv::Colour colour = _settings.gradient.Evaluate(fill);
    if (_settings.fillBarImage) {
        _settings.fillBarImage->colour = colour;
    }
    if (_settings.shadow) {
        _settings.shadow->colour = colour;
    }
}

void BalloonPumpUIBarController::UpdateDangerZone(float fill) {
    // The flag lets a trigger through only on a crossing, not on each frame spent on the same side
    // of the limit.
    if (fill >= _settings.lowerLimit && !_isOnDangerZone) {
        _isOnDangerZone = true;
        Trigger("Danger");
    } else if (fill < _settings.lowerLimit && _isOnDangerZone) {
        _isOnDangerZone = false;
        Trigger("Idle");
    }
}

void BalloonPumpUIBarController::Burst() {
    _isValueChanging = false;
    // Set before the tween starts, so a SetChangeValue call during the burst can't move the bar
    // again.
    _failed = true;
    BalloonPump_BalloonBehaviour* balloon = _currentBalloon;
    jv::Object& host = balloon ? balloon->GetObject() : GetObject();
    // Only the balloon runs on to 1; the bar's fill stays where it was. The balloon is captured by
    // itself, so a later Initialize doesn't redirect the tween.
    jv::Tweens::Value(host, Fill(), 1.0f, kBurstSeconds, [balloon](float value) {
        if (balloon) {
            balloon->ChangeInflateValue(value);
        }
    }).OnComplete([this] {
        StopHaptic();
        OnMaxLimitReached.Raise();
    });
}

// Keeps the fill, so IsFillValueOK can still judge it afterwards.
void BalloonPumpUIBarController::Stop() {
    _isValueChanging = false;
    StopHaptic();
}

void BalloonPumpUIBarController::Reset() {
    _isValueChanging = false;
    SetFill(0.0f);
    _changeValue = 0.0f;
}

void BalloonPumpUIBarController::Exit() {
    if (_isOpen) {
        Trigger("Exit");
        _isOpen = false;
    }
}

bool BalloonPumpUIBarController::IsFillValueOK() const {
    const float fill = Fill();
    // The window is half open: with limits 0.7 and 0.9, a fill of 0.7 serves and 0.9 does not.
    return fill >= _settings.lowerLimit && fill < _settings.upperLimit && !_failed;
}

float BalloonPumpUIBarController::Fill() const {
    return _settings.fillBarImage ? _settings.fillBarImage->fillAmount : 0.0f;
}

void BalloonPumpUIBarController::SetFill(float fill) {
    if (_settings.fillBarImage) {
        _settings.fillBarImage->fillAmount = fill;
    }
}

void BalloonPumpUIBarController::StopHaptic() {
    // Stops only a haptic this bar started, so repeated calls do nothing more.
    if (_isContinousPlaying) {
        _isContinousPlaying = false;
        VibrationManager::StopContinuousHaptic();
    }
}

void BalloonPumpUIBarController::Trigger(const char* name) {
    if (_settings.animator) {
        _settings.animator->SetTrigger(name);
    }
}

}  // namespace MiniGames::BalloonPump_Minigame::BalloonPumpScripts
