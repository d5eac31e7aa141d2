/*
 * Publishes the running manager before activation, so that gameplay started just after it can
 * reach Instance, and ends the level with the same finish delay for success and failure.
 */
#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"

#include "engine/scene/Object.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

void EnergyDrinkMinigameManager::OnJustBeforeMiniGameActivated(int32_t) {
    Instance = this;
}

void EnergyDrinkMinigameManager::OnJustAfterMiniGameActivated() {
    _settings.gameplayManager->Initialize();
}

void EnergyDrinkMinigameManager::OnComplete(bool isSuccess) {
    EndWithSecondChance(isSuccess, kFinishDelaySeconds, kFinishDelaySeconds);
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
