/*
 * Publishes the running mini-game through a static pointer and guards the popup with a flag;
 * deactivation leaves the pointer set, and OnDestroy clears it.
 */
#include "minigames/PopcornMaster/PopcornMasterMinigameManager.h"

#include "engine/time/Tween.h"

namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts {

void PopcornMasterMinigameManager::OnJustBeforeMiniGameActivated(int32_t) {
    Instance = this;
}

void PopcornMasterMinigameManager::OnJustBeforeMiniGameDeActivated() {
    jv::Tweens::CancelAll();
}

void PopcornMasterMinigameManager::OnFail() {
    if (_failed) {
        return;
    }
    _failed = true;
    OpenRewardedPopup();
}

void PopcornMasterMinigameManager::OnDestroy() {
    // Leaves the pointer alone if another manager has published itself since.
    if (Instance == this) {
        Instance = nullptr;
    }
    MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::PopcornMaster_Minigame::PopcornMasterScripts
