#pragma once
// The game's haptics, for the files that also meet the physics headers (the haptics facade brings in
// the tween header, and the two both name an Axis).

#include "core/GameTypes.h"

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

void Vibrate(MiniGameSystem::VibrationTypes type);

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
