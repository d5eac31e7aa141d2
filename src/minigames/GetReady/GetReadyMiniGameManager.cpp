/*
 * Activation starts the shared Controller and connects its three events to this manager, while
 * camera and canvas requests go straight through to it. The index stored just before activation is
 * the one Init receives just after.
 */
#include "minigames/GetReady/GetReadyMiniGameManager.h"

#include "minigames/GetReady/Controller.h"

namespace MiniGames::GetReady_Minigame::GetReadyScripts {

jv::Camera* GetReadyMiniGameManager::MiniGameCamera() {
    return _controller->GameCamera();
}

jv::Object* GetReadyMiniGameManager::MiniGameCanvas() {
    return _controller->GameCanvas();
}

void GetReadyMiniGameManager::OnJustAfterMiniGameActivated() {
    _controller->Init(_levelIndex);
    _controller->OnFinish.Subscribe(this, &GetReadyMiniGameManager::FinishFromController);
    _controller->OnFail.Subscribe(this, &GetReadyMiniGameManager::FailFromController);
    _controller->OnScored.Subscribe(this, &GetReadyMiniGameManager::ScoreFromController);
}

void GetReadyMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _controller->OnFinish.Unsubscribe(this, &GetReadyMiniGameManager::FinishFromController);
    _controller->OnFail.Unsubscribe(this, &GetReadyMiniGameManager::FailFromController);
}

// Dropping its own subscription after the first report makes the score a one-off: a level with
// three riders still gives 40, not 120.
void GetReadyMiniGameManager::ScoreFromController() {
    GainScore(kRiderScore);
    _controller->OnScored.Unsubscribe(this, &GetReadyMiniGameManager::ScoreFromController);
}

}  // namespace MiniGames::GetReady_Minigame::GetReadyScripts
