#pragma once
// The game's haptics facade. Every request checks the saved vibration flag and passes a small priority
// gate, so that a short buzz cannot cut into a stronger haptic still playing and a burst of requests within
// 0.2 s collapses into one.
//
// Gate levels: plain Vibrate 1, Vibrate(kind) 2, TransientVibration 3, TriggerVibration 6. A request is
// dropped while the gate holds its own level or a higher one; otherwise it takes the gate, restarts the
// gate's timer (0.2 s of real time, or the triggered vibration's length) and plays. When the timer ends
// the gate is idle (-1) again.
//
// The timers are tweens hosted on AssetsManager's object, outside every mini-game's scope, so a
// mini-game's "cancel all" cannot reach them. Even if a gate timer is cancelled anyway, the gate opens at
// the time it was due: it is never left shut.
//
// The device is the installed jv::Haptics (none: nothing plays). ContinuousHaptic only reads the flag and
// starts nothing. Main thread only.

#include <vector>

#include "core/GameTypes.h"
#include "core/TweenWrapper.h"
#include "engine/scene/Component.h"

namespace jv {
class Haptics;
}

namespace MiniGameSystem {

class VibrationManager {
public:
    static constexpr int kIdle = -1;

    static void Initialize();
    static void SetHaptics(jv::Haptics* haptics);  // null: no device

    static bool IsVibrateEnabled();
    static void Vibrate();
    static void Vibrate(VibrationTypes hapticType);
    static void TransientVibration(float intensity, float sharpness);
    static void TriggerVibration(VibrationTypes hapticType, float seconds, float vibrateAmountForSecond,
                                 bool ignoreTimeScale);
    static void TriggerVibration(const std::vector<VibrationTypes>& hapticTypes, float seconds, bool isRandom,
                                 float vibrateAmountForSecond, bool ignoreTimeScale);
    static void ContinuousHaptic(float intensity, float sharpness, float duration, const jv::Component* owner,
                                 bool threaded);
    static void UpdateContinuousHaptic(float intensity, float sharpness, float duration, bool threaded);
    static void StopContinuousHaptic();
    static void StopAllHaptics();
    static void ReleaseVibration();
    static void ManifestAdder();

    static int GateLevel();  // the gate as it stands now; kIdle when open
    // Back to the state at process start, for tests.
    static void ResetForTests();

private:
    static bool PassGate(int level, float seconds);
    static void StartRepeating(std::function<VibrationTypes()> nextKind, float seconds, float perSecond,
                               bool ignoreTimeScale);
    static void Play(VibrationTypes hapticType);
    static void PlayPlain();
};

// Forwards editor-style bindings (animation events, buttons) to the facade.
class VibrationTriggerWithEvent : public jv::Component {
public:
    void TriggerVibration(VibrationTypes hapticType);
    void TriggerTransientHapticUp(float intensity);
    void TriggerTransientHapticDown(float intensity);
    void TriggerContinuousHaptic(float sharpness);
    void StopContinuousHaptic();
    void UpdateContinuousHaptic(float sharpness);
};

}  // namespace MiniGameSystem
