#include "minigames/EnergyDrink/EnergyDrinkMinigameManager.h"

#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/EnergyDrink/EnergyDrinkGameplayManager.h"

namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

void EnergyDrinkMinigameManager::OnJustBeforeMiniGameActivated(int32_t) {
    Instance = this;
}

void EnergyDrinkMinigameManager::OnJustAfterMiniGameActivated() {
    _settings.gameplayManager->Initialize();
}

void EnergyDrinkMinigameManager::OnComplete(bool isSuccess) {
    if (isSuccess) {
        VibrationManager::Vibrate(VibrationTypes::Success);
        FinishMiniGame(true, kFinishDelaySeconds);
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::Failure);
    jv::Tweens::DelayedCall(GetObject(), kFinishDelaySeconds, [this] { OpenRewardedPopup(); });
}

}  // namespace MiniGames::EnergyDrink_Minigame::EnergyDrinkScripts
