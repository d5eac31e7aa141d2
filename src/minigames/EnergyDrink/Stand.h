#pragma once
// The drink stand's props, for the mini-game's template (Scene.cpp): the shelf with its cup groups, the
// drink machine with its taps and drop markers, the camera's close-up, and the queue of customers with
// their order bubbles on the canvas. Content only: the rules get the parts through their settings.

#include <vector>

#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"

namespace art {
struct StallScene;
}

namespace MiniGames::EnergyDrink_Minigame {

struct StandOrder {
    EnergyDrinkScripts::CupSize size;
    EnergyDrinkScripts::DrinkFlavour flavour;
};

struct Stand {
    EnergyDrinkScripts::GameplaySettings gameplay;
    jv::Object* focusPoint = nullptr;
};

// Scales the stall so that the rules' world points fall on its counter, and builds the stand in it.
// `canvas` receives the order bubbles.
Stand BuildStand(const art::StallScene& stall, jv::Object& canvas, const std::vector<StandOrder>& orders);

}  // namespace MiniGames::EnergyDrink_Minigame
