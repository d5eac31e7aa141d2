/*
 * Runs the start and end of the mini-game around a single level. Before activation it creates the
 * level, points the camera at the level's cart and subscribes to the result; after activation it
 * initialises the level, lets the camera follow and waits for the first touch. The order matters,
 * as the second step uses the level that the first one stored. Finish hands the result to the base
 * class.
 */
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyMinigameManager.h"

#include "components/GenericInputHandler.h"
#include "engine/scene/Object.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCameraFollower.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyCartController.h"
#include "minigames/RollerCoasterEnergy/RollerCoasterEnergyLevelManager.h"

namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts {

void RollerCoasterEnergyMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levelPrefabs.size());
    // The index wraps, so the variants repeat: with three prefabs, index 4 picks prefab 1. The
    // list must not be empty, as the remainder needs a non-zero divisor.
    const jv::Template& level = _settings.levelPrefabs[static_cast<std::size_t>(minigameLevelIndex % count)];
    jv::Object& root = level.Instantiate(&GetObject());
    _currentLevel = root.Get<RollerCoasterEnergyLevelManager>();
    _settings.cameraFollower->Initialize(_currentLevel->RollerCoasterEnergyCartControllerRef->GetObject());
    _currentLevel->OnFinish.Subscribe(this, &RollerCoasterEnergyMinigameManager::Finish);
}

void RollerCoasterEnergyMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->Initialize(*_settings.inputHandler, *_settings.uiController, *_settings.cameraFollower,
                              _settings.tutorialAnimator);
    _settings.cameraFollower->ReadyToFollow = true;
    _settings.inputHandler->OnFirstTouch.Subscribe(this, &RollerCoasterEnergyMinigameManager::HideHint);
}

// The hint has taught the gesture once the player has begun.
void RollerCoasterEnergyMinigameManager::HideHint(const jv::PointerEvent&) {
    if (_settings.tutorialAnimator) {
        _settings.tutorialAnimator->SetActive(false);
    }
}

void RollerCoasterEnergyMinigameManager::Finish(bool success) {
    // Unsubscribed first, so a second result cannot end the game twice.
    _currentLevel->OnFinish.Unsubscribe(this, &RollerCoasterEnergyMinigameManager::Finish);
    EndWithSecondChance(success, kResultDelaySeconds, kResultDelaySeconds);
}

}  // namespace MiniGames::RollerCoasterEnergy_Minigame::RollerCoasterEnergyScripts
