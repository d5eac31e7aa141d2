#pragma once
// The haptics the screens and micro games give, behind the saved vibration switch. Until the game's
// haptics facade is installed (`Install`), pulses are only counted, so tests can read them.
//
// Repeat gives `pulsesPerSecond` pulses of a kind for `seconds` of real time; a later Repeat replaces it.

#include <functional>

#include "core/GameTypes.h"
#include "engine/base/Lifetime.h"

namespace screens {

class ScreenHaptics {
public:
    using Sink = std::function<void(MiniGameSystem::VibrationTypes)>;

    static void Install(Sink sink) { _sink = std::move(sink); }
    static void Vibrate(MiniGameSystem::VibrationTypes type);
    static void Repeat(MiniGameSystem::VibrationTypes type, float seconds, float pulsesPerSecond);
    static void StopAll();

    // Pulses given since the last reset (after the switch), for tests.
    static int Count() { return _count; }
    static void ResetCount() { _count = 0; }

private:
    static inline Sink _sink;
    static inline int _count = 0;
};

}  // namespace screens
