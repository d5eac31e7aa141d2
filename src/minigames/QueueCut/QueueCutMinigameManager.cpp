#include "minigames/QueueCut/QueueCutMinigameManager.h"

#include "core/VibrationManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"
#include "minigames/QueueCut/QueueCutLevelManager.h"

namespace MiniGames::QueueCut_Minigame::QueueCutScripts {

using MiniGameSystem::VibrationManager;
using MiniGameSystem::VibrationTypes;

jv::Camera* QueueCutMinigameManager::MiniGameCamera() {
    return _currentLevel ? _currentLevel->Camera() : nullptr;
}

jv::Object* QueueCutMinigameManager::MiniGameCanvas() {
    return _currentLevel ? _currentLevel->Canvas() : nullptr;
}

void QueueCutMinigameManager::OnJustBeforeMiniGameActivated(int32_t minigameLevelIndex) {
    const auto count = static_cast<int32_t>(_settings.levels.size());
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
    if (won) {
        VibrationManager::Vibrate(VibrationTypes::Success);
        FinishMiniGame(true, kEndDelaySeconds);
        return;
    }
    VibrationManager::Vibrate(VibrationTypes::Failure);
    jv::Tweens::DelayedCall(GetObject(), kEndDelaySeconds, [this] { OpenRewardedPopup(); });
}

}  // namespace MiniGames::QueueCut_Minigame::QueueCutScripts
