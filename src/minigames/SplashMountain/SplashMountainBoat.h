#pragma once
// The boat of SplashMountain's scene (SplashMountainBoat.cpp), for the scene to wire.

#include <vector>

#include "minigames/SplashMountain/SplashMountainTypes.h"

namespace jv {
class Camera;
class Object;
}  // namespace jv

namespace MiniGames::SplashMountain_Minigame {

namespace SplashMountainScripts {
class SplashMountain_PlayerBehaviour;
}

struct Boat {
    SplashMountainScripts::SplashMountain_PlayerBehaviour* behaviour = nullptr;
    jv::Object* hull = nullptr;
    jv::Object* rig = nullptr;
    jv::Camera* camera = nullptr;
    std::vector<SplashMountainScripts::Characters> riders;
};

// Builds the boat under `root` at the start of the flume.
Boat AddBoat(jv::Object& root);

}  // namespace MiniGames::SplashMountain_Minigame
