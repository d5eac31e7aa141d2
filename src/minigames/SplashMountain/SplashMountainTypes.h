#pragma once
// SplashMountain's small shared types: the rider's animation states, the side an obstacle stands on and
// one selectable rider (its animation rig and its scene object).

#include <cstdint>

namespace art {
class GuestRig;
}
namespace jv {
class Object;
}

namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts {

enum class PlayerState : std::int32_t { ToRight = 0, ToLeft = 1, Release = 2, Win = 3, Hurt = 4 };
enum class ObstaclePos : std::int32_t { Right = 0, Left = 1 };

struct Characters {
    art::GuestRig* _anim = nullptr;
    jv::Object* character = nullptr;
};

// Physics layers that the level content follows.
inline constexpr int kObstacleLayer = 22;
inline constexpr int kPickupLayer = 21;   // coins and the finish line
inline constexpr int kWettingLayer = 18;  // the boat's hull, which soaks the bystanders

}  // namespace MiniGames::SplashMountain_Minigame::SplashMountainScripts
