/*
 * Builds a level just before activation, sets up its seats and listens for its result just after,
 * and stops listening before deactivation. The result goes to the base class to end the game.
 * Camera and canvas are null until a level is built.
 */
#include "minigames/QueueCut/QueueCutMinigameManager.h"

#include "engine/scene/Object.h"
#include "minigames/QueueCut/QueueCutLevelManager.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

jv::Camera* QueueCutMinigameManager::MiniGameCamera() {
    return _currentLevel ? _currentLevel->Camera() : nullptr;
}

jv::Object* QueueCutMinigameManager::MiniGameCanvas() {
    return _currentLevel ? _currentLevel->Canvas() : nullptr;
}

void QueueCutMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levels.size());
    // The index wraps round the templates, so with three of them index 4 picks 1; the list must
    // not be empty.
    const jv::Template& level = _settings.levels[static_cast<std::size_t>(minigameLevelIndex % count)];
    _currentLevel = level.Instantiate(&GetObject()).Get<QueueCutLevelManager>();
}

void QueueCutMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevel->OnAfterBegin();
    _currentLevel->OnFinished.Subscribe(this, &QueueCutMinigameManager::Finish);
}

void QueueCutMinigameManager::OnJustBeforeMiniGameDeActivated() {
    _currentLevel->OnFinished.Unsubscribe(this, &QueueCutMinigameManager::Finish);
}

void QueueCutMinigameManager::Finish(bool won) {
    EndWithSecondChance(won, kEndDelaySeconds, kEndDelaySeconds);
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
