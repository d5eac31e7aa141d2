#pragma once
// The haptics the mini-games give, by the calls of the game's haptics facade. This stand-in keeps only
// the last haptic and whether a continuous one runs, so that tests can read what a moment gave; the
// facade with its priority gate and the player's switch replaces it.

#include "core/GameTypes.h"

namespace MiniGameSystem {

class VibrationManager {
public:
    static void Vibrate(VibrationTypes type) { LastVibration = type; }
    static void ContinuousHaptic(float, float, float, const void*, bool) { ContinuousRunning = true; }
    static void UpdateContinuousHaptic(float, float, float, bool) {}
    static void StopContinuousHaptic() { ContinuousRunning = false; }

    static inline VibrationTypes LastVibration = VibrationTypes::None;
    static inline bool ContinuousRunning = false;
};

}  // namespace MiniGameSystem
