/*
 * Turns vibration requests into pulses on the installed device, using one GateState shared by the
 * static methods. Vibrate, TransientVibration and TriggerVibration first call PassGate, which
 * compares levels, takes the gate and starts its timer. The first two then play a single pulse,
 * while a triggered vibration goes on to StartRepeating, whose tween loops without an end of its
 * own. It is the gate timer that stops that loop, so the two timers have to be changed together.
 * The component at the end forwards its calls with fixed intensities, sharpnesses and lengths.
 */
#include "core/VibrationManager.h"

#include <array>

#include "core/AssetsManager.h"
#include "core/GameDataManager.h"
#include "engine/base/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace MiniGameSystem {
namespace {

constexpr float kGateSeconds = 0.2f;  // real time a level 1 to 3 request holds the gate
constexpr int kPlainLevel = 1;
constexpr int kTypedLevel = 2;
constexpr int kTransientLevel = 3;
// The highest level in use, so while a triggered vibration holds the gate even a second trigger is
// dropped.
constexpr int kTriggeredLevel = 6;
// Negative, so it cannot be confused with the kinds in the pulse table, which count up from 0.
constexpr int kPlainKind = -1;      // the kind recorded for the device's plain vibration
constexpr int kTransientKind = -2;  // and for a transient haptic
constexpr float kTransientSeconds = 0.05f;
constexpr float kContinuousIntensity = 0.3f;
constexpr float kContinuousSeconds = 999.0f;
constexpr float kSharpUp = 1.0f;
constexpr float kSharpDown = 0.3f;

// How each kind feels: strength, sharpness and length of its pulse.
constexpr std::array<jv::HapticPulse, kVibrationTypeCount> kPulses{{
    {.kind = 0, .intensity = 0.3f, .sharpness = 0.6f, .seconds = 0.02f},  // Selection
    {.kind = 1, .intensity = 0.8f, .sharpness = 0.5f, .seconds = 0.15f},  // Success
    {.kind = 2, .intensity = 0.7f, .sharpness = 0.7f, .seconds = 0.12f},  // Warning
    {.kind = 3, .intensity = 1.0f, .sharpness = 0.8f, .seconds = 0.2f},   // Failure
    {.kind = 4, .intensity = 0.4f, .sharpness = 0.4f, .seconds = 0.04f},  // LightImpact
    {.kind = 5, .intensity = 0.6f, .sharpness = 0.5f, .seconds = 0.06f},  // MediumImpact
    {.kind = 6, .intensity = 0.9f, .sharpness = 0.6f, .seconds = 0.08f},  // HeavyImpact
    {.kind = 7, .intensity = 1.0f, .sharpness = 1.0f, .seconds = 0.05f},  // RigidImpact
    {.kind = 8, .intensity = 0.5f, .sharpness = 0.1f, .seconds = 0.07f},  // SoftImpact
    {.kind = 9, .intensity = 0.0f, .sharpness = 0.0f, .seconds = 0.0f},   // None
}};

struct GateState {
    jv::Haptics* haptics = nullptr;
    // kIdle is -1, below every request level, so an idle gate lets any of them through.
    int androidVibrating = VibrationManager::kIdle;
    double gateOpensAt = 0.0;  // real time by which the gate is idle, whatever became of its timer
    TweenWrapper androidDelayWrapper;
    TweenWrapper triggerWrapper;
    TweenWrapper delayWrapper;
    TweenWrapper continuousTransientWrapper;
    TweenWrapper continuousTransientDelayWrapper;
};

// The state is built on first use, and timer callbacks fetch it again through this function
// instead of capturing a reference.
GateState& State() {
    static GateState state;
    return state;
}

// The host is chosen when a timer is made: without an AssetsManager at that moment the timer goes
// to the Forever owner, and it is not moved later.
jv::Host TimerHost() {
    if (AssetsManager* assets = AssetsManager::Instance()) {
        return jv::Host(assets->GetObject());
    }
    return jv::Host(jv::Owner::Forever());
}

jv::Object* TimerObject() {
    AssetsManager* assets = AssetsManager::Instance();
    return assets ? &assets->GetObject() : nullptr;
}

// The tween's value is ignored; it serves only as a clock that calls onComplete after the given
// seconds. With unscaled set it follows real time, so slowing or pausing the game does not stretch
// it.
TweenWrapper RunTimer(float seconds, bool unscaled, std::function<void()> onComplete) {
    jv::Tween timer = jv::Tweens::Value(TimerHost(), 0.0f, 1.0f, seconds, [](float) {});
    timer.SetUnscaled(unscaled).OnComplete(std::move(onComplete));
    return LTweenExtension::GetWrapped(timer, TimerObject());
}

}  // namespace

// Only the level is reset; the device and any running timers are left as they are.
void VibrationManager::Initialize() {
    State().androidVibrating = kIdle;
}

void VibrationManager::SetHaptics(jv::Haptics* haptics) {
    State().haptics = haptics;
}

bool VibrationManager::IsVibrateEnabled() {
    return GameDataManager::IsVibrateEnabled();
}

int VibrationManager::GateLevel() {
    GateState& state = State();
    // Example: a gate taken at 10.0 s for 0.2 s whose timer was cancelled still reports its level
    // at 10.1 s, but a call at 10.3 s finds the due time passed and makes it idle.
    if (state.androidVibrating != kIdle && jv::Time::UnscaledNow() >= state.gateOpensAt) {
        state.androidVibrating = kIdle;  // its timer was cancelled from outside: open at the due time
    }
    return state.androidVibrating;
}

bool VibrationManager::PassGate(int level, float seconds) {
    // With vibration switched off the request ends here, before it changes the level or touches a
    // timer.
    if (!IsVibrateEnabled() || GateLevel() >= level) {
        return false;
    }
    GateState& state = State();
    state.androidVibrating = level;
    state.gateOpensAt = jv::Time::UnscaledNow() + seconds;
    // The previous timer has to go first: left running, its callback would idle the gate this
    // request has just taken.
    state.androidDelayWrapper.Cancel(false);
    state.androidDelayWrapper = RunTimer(seconds, true, [] {
        State().androidVibrating = kIdle;
        // This is what gives a triggered vibration its length, as StartRepeating ignores its
        // seconds argument.
        State().triggerWrapper.Cancel(true);
    });
    return true;
}

void VibrationManager::Vibrate() {
    if (PassGate(kPlainLevel, kGateSeconds)) {
        PlayPlain();
    }
}

void VibrationManager::Vibrate(VibrationTypes hapticType) {
    if (PassGate(kTypedLevel, kGateSeconds)) {
        Play(hapticType);
    }
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
    // The gate is tried before the device is checked, so a request that passes holds the gate even
    // with no device installed.
    if (!PassGate(kTransientLevel, kGateSeconds) || !State().haptics) {
        return;
    }
    State().haptics->Play(
        {.kind = kTransientKind, .intensity = intensity, .sharpness = sharpness, .seconds = kTransientSeconds});
}

void VibrationManager::TriggerVibration(VibrationTypes hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
    if (PassGate(kTriggeredLevel, seconds)) {
        // A single kind is wrapped in a function that keeps returning it, so both overloads share
        // StartRepeating.
        StartRepeating([hapticType] { return hapticType; }, seconds, vibrateAmountForSecond, ignoreTimeScale);
    }
}

void VibrationManager::TriggerVibration(const std::vector<VibrationTypes>& hapticTypes, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
    // The empty list is refused before PassGate, so it does not occupy the gate, and the remainder
    // by the list's size below never divides by zero.
    if (hapticTypes.empty() || !PassGate(kTriggeredLevel, seconds)) {
        return;
    }
    // The list is captured by copy, because the function is still called after this method has
    // returned and the caller's vector may be gone.
    auto next = [hapticTypes, isRandom, turn = std::size_t{0}]() mutable {
        if (isRandom) {
            return hapticTypes[static_cast<std::size_t>(jv::Random::Range(0, static_cast<int>(hapticTypes.size())))];
        }
        // Takes the kinds in turn and wraps round: with three kinds the indices run 0, 1, 2, 0.
        return hapticTypes[turn++ % hapticTypes.size()];
    };
    StartRepeating(next, seconds, vibrateAmountForSecond, ignoreTimeScale);
}

// One haptic at once and one at the end of each period; the gate timer's end plays the last one.
void VibrationManager::StartRepeating(std::function<VibrationTypes()> nextKind, float, float perSecond,
                                      bool ignoreTimeScale) {
    GateState& state = State();
    state.triggerWrapper.Cancel(false);
    // Four per second gives a period of 0.25 s. Zero or a negative rate falls back to 0.2 s, which
    // also avoids dividing by zero.
    const float period = perSecond > 0.0f ? 1.0f / perSecond : kGateSeconds;
    // Shared so that the tween's callback and the immediate play below advance the same turn
    // counter. With separate copies, each would start from the first kind and a sequence would
    // open with it twice.
    auto kinds = std::make_shared<std::function<VibrationTypes()>>(std::move(nextKind));
    jv::Tween repeating = jv::Tweens::Value(TimerHost(), 0.0f, 1.0f, period, [](float) {});
    // Without completion on repeat, an endless loop would never reach OnComplete. If the time
    // scale is not ignored, a paused game holds back the repeats while the gate timer runs on in
    // real time, so fewer pulses play.
    repeating.SetUnscaled(ignoreTimeScale).SetLoops(jv::kLoopForever).SetCompleteOnRepeat().OnComplete([kinds] {
        Play((*kinds)());
    });
    state.triggerWrapper = LTweenExtension::GetWrapped(repeating, TimerObject());
    Play((*kinds)());
}

void VibrationManager::ContinuousHaptic(float, float, float, const jv::Component*, bool) {
    (void)IsVibrateEnabled();  // reads the flag and starts nothing, as the facade always has
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float duration, bool) {
    if (State().haptics) {
        State().haptics->Play(
            {.kind = kTransientKind, .intensity = intensity, .sharpness = sharpness, .seconds = duration});
    }
}

void VibrationManager::StopContinuousHaptic() {
    StopAllHaptics();
}

// Silences the device only; the gate and a repeating vibration carry on. ReleaseVibration ends
// those as well.
void VibrationManager::StopAllHaptics() {
    if (IsVibrateEnabled() && State().haptics) {
        State().haptics->StopAll();
    }
}

void VibrationManager::ReleaseVibration() {
    GateState& state = State();
    state.androidDelayWrapper.Cancel(false);
    state.androidVibrating = kIdle;
    state.delayWrapper.Cancel(true);
    state.triggerWrapper.Cancel(true);
    state.continuousTransientWrapper.Cancel(false);
    state.continuousTransientDelayWrapper.Cancel(false);
    if (state.haptics) {
        // Comes last so that it also silences a pulse started by the cancellations above. The
        // vibration flag is not consulted, so this works after the player has switched vibration
        // off.
        state.haptics->StopAll();
    }
}

void VibrationManager::ManifestAdder() {
    PlayPlain();
}

void VibrationManager::ResetForTests() {
    // The device is saved across the reset, so it need not be installed again.
    jv::Haptics* haptics = State().haptics;
    State() = {};
    State().haptics = haptics;
}

void VibrationManager::Play(VibrationTypes hapticType) {
    const int index = ToInt(hapticType);
    // The enumeration's number is the index into kPulses, so the table must keep the enumeration's
    // order. A number outside the range plays nothing.
    if (State().haptics && index >= 0 && index < kVibrationTypeCount) {
        State().haptics->Play(kPulses[static_cast<std::size_t>(index)]);
    }
}

void VibrationManager::PlayPlain() {
    if (State().haptics) {
        // The pulse lasts as long as the gate that Vibrate takes for it, so the gate reopens as
        // the pulse ends.
        State().haptics->Play({.kind = kPlainKind, .intensity = 1.0f, .sharpness = 0.5f, .seconds = kGateSeconds});
    }
}

void VibrationTriggerWithEvent::TriggerVibration(VibrationTypes hapticType) {
    VibrationManager::Vibrate(hapticType);
}

void VibrationTriggerWithEvent::TriggerTransientHapticUp(float intensity) {
    VibrationManager::TransientVibration(intensity, kSharpUp);
}

// Differs from the Up variant only in sharpness, 0.3 instead of 1.0.
void VibrationTriggerWithEvent::TriggerTransientHapticDown(float intensity) {
    VibrationManager::TransientVibration(intensity, kSharpDown);
}

void VibrationTriggerWithEvent::TriggerContinuousHaptic(float sharpness) {
    VibrationManager::ContinuousHaptic(kContinuousIntensity, sharpness, kContinuousSeconds, this, true);
}

void VibrationTriggerWithEvent::StopContinuousHaptic() {
    VibrationManager::StopContinuousHaptic();
}

void VibrationTriggerWithEvent::UpdateContinuousHaptic(float sharpness) {
    VibrationManager::UpdateContinuousHaptic(kContinuousIntensity, sharpness, kContinuousSeconds, true);
}

}  // namespace MiniGameSystem
