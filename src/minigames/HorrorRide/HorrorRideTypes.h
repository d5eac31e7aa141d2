#pragma once
// The small enumerations of HorrorRide: the four swipe directions of the arrows, and the guest's two
// answers to a scare, whose names are the guest's animation triggers.

namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts {

enum class SwipeDirection { Upward = 0, Downward = 1, Right = 2, Left = 3 };

enum class Status { Bored = 0, Scared = 1 };

inline const char* StatusName(Status status) {
    return status == Status::Scared ? "Scared" : "Bored";
}

}  // namespace MiniGames::HorrorRide_Minigame::HorrorRideScripts
