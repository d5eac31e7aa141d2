/*
 * Passes a vibration type straight on to the shared manager and keeps no state between calls.
 */
#include "minigames/SplashMountain/SplashMountainHaptics.h"

#include "core/VibrationManager.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

void Vibrate(MiniGameSystem::VibrationTypes type) {
    MiniGameSystem::VibrationManager::Vibrate(type);
}

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
