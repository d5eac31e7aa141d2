/*
 * Lets the table in Players.cpp take the address of a maker while the player class itself stays in
 * an unnamed namespace in its own source file, and hands the caller sole ownership through a
 * ScriptedPlayer pointer.
 */
#pragma once
// The makers of the scripted players, one a mini-game, for the players' table.

#include <memory>

#include "playtest/ScriptedPlayer.h"

namespace playtest {

// The makers share one signature so that their addresses fit the same table field; one with no use
// for the variant, such as MakeFunSlidePlayer, still takes the int and leaves it unnamed.
std::unique_ptr<ScriptedPlayer> MakeBalloonPumpPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeEnergyDrinkPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeFunSlidePlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeHeightPassPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeSledgeHammerPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeRollerCoasterPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeRollerCoasterEnergyPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeQueueCutPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeGetReadyPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeWhacAMolePlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeSplashMountainPlayer(Goal goal, int variant);
// Its table row is named "TyperCoaster", with an r this function's name lacks.
std::unique_ptr<ScriptedPlayer> MakeTypeCoasterPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeHorrorRidePlayer(Goal goal, int variant);
// Listed in the table as "WaterSliderHandler", so a search by this spelling misses the row's name.
std::unique_ptr<ScriptedPlayer> MakeWaterSlideHandlerPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakePopcornMasterPlayer(Goal goal, int variant);
std::unique_ptr<ScriptedPlayer> MakeTagadaPlayer(Goal goal, int variant);

}  // namespace playtest
