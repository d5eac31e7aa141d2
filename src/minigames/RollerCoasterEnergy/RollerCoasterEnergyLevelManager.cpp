/*
 * Passes one cart's result up as the level's result. Initialize marks the tutorial as on, readies
 * the cart through Init and only then listens for its OnComplete. The first result drops that
 * subscription before OnFinish is raised, so one run reports once.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyLevelManager.h"

#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

void RollerCoasterEnergyLevelManager::Initialize(GenericInputHandler& inputHandler,
                                                 RollerCoasterBatteryUIController& uiController,
                                                 RollerCoasterEnergyCameraFollower& cameraFollower,
                                                 jv::Object* tutorialAnimator) {
    _tutorialAnimator = tutorialAnimator;
    PlayTutorialAnimator("Enter");
    RollerCoasterEnergyCartControllerRef->Init(inputHandler, uiController, cameraFollower);
    // Comes after Init, so a result raised during Init would not reach this level.
    RollerCoasterEnergyCartControllerRef->OnComplete.Subscribe(this, &RollerCoasterEnergyLevelManager::OnComplete);
}

void RollerCoasterEnergyLevelManager::PlayTutorialAnimator(std::string_view name) {
    // A name without "Exit" counts as on: "Enter" gives true, "Exit" gives false.
    _isTutorialOn = name.find("Exit") == std::string_view::npos;
}

void RollerCoasterEnergyLevelManager::OnComplete(bool success) {
    RollerCoasterEnergyCartControllerRef->OnComplete.Unsubscribe(this, &RollerCoasterEnergyLevelManager::OnComplete);
    OnFinish.Raise(success);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
