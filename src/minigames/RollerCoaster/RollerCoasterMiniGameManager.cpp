/*
 * Ties the scene's Controller to the mini-game's life: the level index kept before activation goes
 * to Init just after it, and the finish and fail events are heard from then until just before
 * deactivation.
 */
#include "minigames/RollerCoaster/RollerCoasterMiniGameManager.h"

#include "minigames/RollerCoaster/Controller.h"

namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts {

jv::Camera* RollerCoasterMiniGameManager::MiniGameCamera() {
    return _controller->GameCamera();
}

jv::Object* RollerCoasterMiniGameManager::MiniGameCanvas() {
    return _controller->GameCanvas();
}

void RollerCoasterMiniGameManager::OnJustAfterMiniGameActivated() {
    _controller->Init(_levelIndex);
    _controller->OnFinish.Subscribe(this, &RollerCoasterMiniGameManager::FinishFromController);
    _controller->OnFail.Subscribe(this, &RollerCoasterMiniGameManager::FailFromController);
}

// Undoes both subscriptions made after activation, so that the next activation starts without the
// old handlers.
void RollerCoasterMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _controller->OnFinish.Unsubscribe(this, &RollerCoasterMiniGameManager::FinishFromController);
    _controller->OnFail.Unsubscribe(this, &RollerCoasterMiniGameManager::FailFromController);
}

}  // namespace MiniGames::RollerCoaster_Minigame::RollerCoasterScripts
