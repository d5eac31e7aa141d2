#pragma once
// The open rules of the ten micro-game types, one rule object a row of MicroGameConditionWrapper's
// class-wide table (index = MicroGameTypes value):
//
//   0 RewardedObjectPopupCharacterRW, 1 MysteryBox, 5 RewardedObjectPopupItemRW: the mini-game has
//     rewarded objects and was not restarted; 2D.
//   2 Spinner: not restarted; 3D.
//   3 RewardedObjectPopupItemWithMoney, 4 RewardedObjectPopupCharacterWithMoney: not restarted, rewarded
//     objects, and the player has at least the item's price; 2D.
//   6 Toolset: rewarded objects, at least three rewarded items, the game label in GamesHavingToolset; 2D.
//   7 Chestroom: the game label in GamesHavingKeyBubble; 3D.
//   8 ChestroomKeySystem: the game label in GamesHavingKeyBubble and no key collected this level; 2D.
//   9 ProgressionSystem: a progression cycle length other than 0; 2D.
// Tests run in the order written and stop at the first that fails. Rows 6, 8 and 9 stay open during play
// when their test holds; no other row does.
//
// Rows 6, 8 and 9 close only with the mini-game's finish, so opened before or after a level they would
// hold the level flow for ever: asked to open there, they log a warning and answer false.

#include <vector>

#include "core/MicroGameManager.h"

namespace Metagame {

// Fills MicroGameConditionWrapper::OpenConditions (again, if already filled) and returns one wrapper a
// type, in type order: the list the micro-game system is built with.
std::vector<MiniGameSystem::MicroGameConditionWrapper> MicroGameConditionList();

}  // namespace Metagame
