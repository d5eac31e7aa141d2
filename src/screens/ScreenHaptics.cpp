/*
 * Passes haptic pulses to the installed sink and counts them, both only while the saved switch is
 * on; one shared tween id holds the running series.
 */
#include "screens/ScreenHaptics.h"

#include <cmath>

#include "core/GameDataManager.h"
#include "engine/time/Tween.h"

namespace screens {
namespace {

jv::TweenId repeating = 0;

}  // namespace

void ScreenHaptics::Vibrate(MiniGameSystem::VibrationTypes type) {
    if (!MiniGameSystem::GameDataManager::IsVibrateEnabled()) {
        return;
    }
    ++_count;
    if (_sink) {
        _sink(type);
    }
}

void ScreenHaptics::Repeat(MiniGameSystem::VibrationTypes type, float seconds, float pulsesPerSecond) {
    jv::Tweens::Cancel(repeating);
    // The running series is already cancelled, so a request that rounds to no pulses still ends
    // it. With 0.5 seconds at 10 per second there are 5 pulses: one at once, 4 left to the timer.
    const int pulses = static_cast<int>(std::lround(seconds * pulsesPerSecond));
    if (pulses <= 0) {
        return;
    }
    Vibrate(type);
    repeating = jv::Tweens::DelayedCall(jv::Owner::Forever(), 1.0f / pulsesPerSecond, [type] { Vibrate(type); })
                    .SetLoops(pulses - 1)
                    .SetCompleteOnRepeat()
                    .SetUnscaled()
                    .Id();
}

void ScreenHaptics::StopAll() {
    jv::Tweens::Cancel(repeating);
    repeating = 0;
}

}  // namespace screens
