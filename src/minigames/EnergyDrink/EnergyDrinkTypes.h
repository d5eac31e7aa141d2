#pragma once
// The values an EnergyDrink order is made of. A size indexes the shelf's cup groups, a customer's held
// cups and the bubble's size icons; a flavour indexes the bubble's drink icons, and Orange picks the
// orange juice and splash where anything else picks the kiwi ones.

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

enum class CupSize { S = 0, M = 1, L = 2 };
enum class DrinkFlavour { Orange = 0, Kiwi = 1 };

inline constexpr int kCupSizeCount = 3;
inline constexpr int kFlavourCount = 2;

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
